/*
 * Draws a colleague's stats and the price of the next level, and buys levels while the button is
 * held. SetScreen works out once whether the level cap is reached and chooses between two
 * displays, a price with before and after values, or a final state. LevelUp changes the model and
 * then calls SetScreen, since this tab has no Update to pick the change up.
 */
#include "scenes/growth/colleague/ColleagueLevelTab.h"

#include "model/core/Item.h"
#include "model/growth/ColleagueGrowth.h"
#include "model/growth/ColleagueType.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/GrowthText.h"
#include "scenes/growth/StatChange.h"
#include "scenes/growth/colleague/ColleaguePortrait.h"
#include "scenes/growth/colleague/ItemCounter.h"

namespace wl {

WL_ELEMENT(ColleagueLevelTab);

void ColleagueLevelTab::Bind(Layout& layout)
{
    _Portrait = layout["Portrait"];
    _Stats = layout.All("Stat");
    _Material = layout["MaterialPrice"];
    _Stones = layout["StonePrice"];
    _Cost = layout["Price/Cost"];
    _Done = layout["Price/Done"];
    _Button = layout["LevelUp"];
    _Caption = layout["LevelUp/Caption"];
    _Sparks = layout["Sparks"];
    HoldRepeat::Bind(
        layout, "LevelUp", [this] { return LevelUp(); }, PlayClick);
}

void ColleagueLevelTab::SetScreen()
{
    const bool atMax = ColleagueGrowth::IsMaxLevel(_IDX);
    // At the cap there is no next level to price, so an empty Price stands in and is not shown.
    const ColleagueGrowth::Price price = atMax ? ColleagueGrowth::Price() : ColleagueGrowth::GetLevelUpPrice(_IDX);
    _Portrait->Set(_IDX);
    SetStats(atMax);
    // An empty optional marks that there is no amount to ask for, which is different from a price
    // of zero.
    _Material->SetAmount(Item::ColleagueMaterial, atMax ? std::nullopt : std::optional(price._Material));
    _Stones->SetAmount(ColleagueType::GetItem(_IDX), atMax ? std::nullopt : std::optional(price._Stones));
    // At the cap a price of nothing says less than a word of why.
    _Cost->SetActive(!atMax);
    _Done->SetActive(atMax);
    _Caption->SetKey(atMax ? "Max" : "Levelup");
    SetLook(*_Button, ButtonLook::primary, !atMax);
}

void ColleagueLevelTab::SetStats(bool atMax)
{
    for (int line = 0; line < std::ssize(_Stats); ++line) {
        const Stat stat = ColleagueType::GetStatType(line, _IDX);
        const double value = ColleagueType::GetStatValue(line, _IDX);
        const std::string now = SystemMgr::StatString(stat, value);
        _Stats[line]->SetName(StatName(stat));
        // Below the cap a line shows both values: 120 with a gain of 15 reads as 120 and 135. At
        // the cap it shows the current value alone.
        if (atMax)
            _Stats[line]->SetFinal(now);
        else
            _Stats[line]->Set(now, SystemMgr::StatString(stat, value + ColleagueType::GetUpValue(line, _IDX)));
    }
}

bool ColleagueLevelTab::LevelUp()
{
    // The model decides on both cost and cap; a refusal returns false with no sound, sparks or
    // redraw.
    if (!ColleagueGrowth::LevelUp(_IDX))
        return false;
    ResourceMgr::PlayFX("EnchantButton");
    _Sparks->Play();
    SetScreen();
    return true;
}

} // namespace wl
