/*
 * Fills the page with the cat's damage, health, power and ten main stats, and feeds a list whose
 * rows ask the tab for their stat by row number. Main labels and rows both take their text from
 * GetStatValue, so a stat reads the same in both. Whether the list is folded is kept in PrefsMgr,
 * and SetFold alone turns that into what is seen.
 */
#include "scenes/meta/profile/StatTab.h"

#include "model/core/Player.h"
#include "model/core/PowerFactor.h"
#include "model/core/PrefsMgr.h"
#include "model/core/Profile.h"
#include "model/growth/Skin.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/GrowthText.h"
#include "scenes/stage/combat/UnitCat.h"

namespace wl {

WL_ELEMENT(StatTab);
WL_ELEMENT(StatItem);

namespace {

/// The layout has a line under the name of each.
constexpr std::array MainStats = {Stat::hp_gen,     Stat::atk_spd, Stat::cri_dmg, Stat::cri_chan, Stat::criEx_dmg,
                                  Stat::criEx_chan, Stat::acc,     Stat::pen,     Stat::exp_inc,  Stat::gold_inc};

// The text is appended straight to the value, hence its leading space: a pen of 40 would end in "
// / 100". A stat without a cap adds nothing.
std::string_view CapOf(Stat stat)
{
    switch (stat) {
    case Stat::cri_chan:
    case Stat::criEx_chan: return " / 100%";
    case Stat::pen: return " / 100";
    case Stat::enemy_hp_dec:
    case Stat::eqg_cost_dec:
    case Stat::upg_cost_dec:
    case Stat::dmg_dec: return " / 90%";
    default: return "";
    }
}

std::string GetStatValue(Stat stat)
{
    const double value = stat == Stat::atk_per ? PowerFactor::GetAtkPer() : UnitCat::Instance().GetStat(stat);
    return SystemMgr::StatString(stat, value);
}

} // namespace

void StatTab::Bind(Layout& layout)
{
    _Label = {layout["Total_ATK/Value"], layout["Total_HP/Value"], layout["Power"]};
    // Pushed in the order of MainStats, because SetScreen pairs label and stat by index.
    for (const Stat stat : MainStats)
        _StatValue.push_back(layout[std::string(NameOf(stat)) + "/Value"]);
    _Arrow = layout["Arrow"];
    _Folded = layout["Folded"];
    _Portrait = layout["Folded/Picture"];
    _List = layout["Stats"];
    layout.OnClick("Fold", &StatTab::Click_StatChange);
}

void StatTab::SetScreen()
{
    // Must come before SetFold, which sizes the list by it.
    _StatList = Skin::GetStatList();
    SetFold();
    const UnitCat& cat = UnitCat::Instance();
    _Portrait->SetPicture(Profile::GetTexture1(Player::GetProfile()));
    _Label.Attack->SetText(SystemMgr::GetDoubleString(cat.GetDamage(), true));
    _Label.Health->SetText(SystemMgr::StatString(Stat::hp, cat.GetMaxHP()));
    for (size_t i = 0; i < MainStats.size(); ++i)
        _StatValue[i]->SetText(GetStatValue(MainStats[i]));
    _Label.Power->SetText(SystemMgr::GetDoubleString(PowerFactor::GetPower(), true));
}

void StatTab::SetFold()
{
    const bool folded = PrefsMgr::GetStatShowType() == 0;
    _Folded->SetActive(folded);
    _Arrow->SetSprite(folded ? "main_arrow02" : "main_arrow01");
    // Folding empties the list but leaves _StatList alone, so unfolding needs no new lookup.
    _List->SetList(folded ? 0 : static_cast<int>(_StatList.size()));
}

void StatTab::Click_StatChange()
{
    PlayClick();
    PrefsMgr::SetStatShowType(PrefsMgr::GetStatShowType() == 0 ? 1 : 0);
    SetFold();
}

void StatItem::Bind(Layout& layout)
{
    _Name = layout["Name"];
    _Value = layout["Value"];
}

void StatItem::SetScreen()
{
    // Throws if the row number lies past the end of the tab's list.
    const Stat stat = GetNode().FindAbove<StatTab>()->GetStatType(_Num);
    _Name->SetText(StatName(stat));
    _Value->SetText(GetStatValue(stat).append(CapOf(stat)));
}

} // namespace wl
