/*
 * Draws one row of the level points list and buys levels for its stat. The row number _Num picks
 * the stat in SetScreen, and the other methods work on the _Stat kept there. Update handles what
 * changes with the balance, while a successful purchase redraws the whole row.
 */
#include "scenes/growth/cat/PointItem.h"

#include "model/core/Accumulate.h"
#include "model/core/Item.h"
#include "model/growth/LevelPoints.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/GrowthText.h"
#include "scenes/growth/StatChange.h"

namespace wl {

WL_ELEMENT(PointItem);

void PointItem::Bind(Layout& layout)
{
    _Label = {layout["Level"], layout["Name"], layout["Info"], layout["MaxLevel"]};
    _Bonuses = layout.All("Bonus");
    _Icon = layout["Tile/Icon"];
    _Buy = layout["Upgrade"];
    _Dot = layout["Upgrade/Dot"];
    _ParticleSystem = layout["Sparks"];
    HoldRepeat::Bind(layout, "Upgrade", [this] { return Upgrade(); });
}

void PointItem::SetScreen()
{
    _Stat = LevelPoints::Stats.at(_Num);
    const int level = Accumulate::GetData(_Stat);
    _Label.Level->SetText(CSVMgr::GetString("LV", level));
    _Label.Name->SetText(StatName(_Stat));
    _Label.Info->SetKey(Format("{0}_info", NameOf(_Stat)));
    _Label.MaxLevel->SetText(CSVMgr::GetString("LV_Limit", LevelPoints::GetMaxLevel(_Stat)));
    _Icon->SetPicture(ResourceMgr::GetTexture("Stat", NameOf(_Stat)));
    SetBonuses(level);
    // Called directly so that a row given another stat shows the right button and dot at once.
    Update();
}

void PointItem::SetBonuses(int level)
{
    const auto text = [](LevelPoints::Bonus bonus) {
        return SystemMgr::StatString(bonus._Stat, bonus._Value, "", false);
    };
    const auto now = LevelPoints::GetBonuses(_Stat, level);
    // Compares level 7 with level 8, but a stat at its maximum with itself, so no level past the
    // cap is looked up. Entries are paired by position, so both results must list the same bonuses
    // in the same order.
    const auto next = LevelPoints::GetBonuses(_Stat, LevelPoints::IsMax(_Stat) ? level : level + 1);
    for (size_t line = 0; line < _Bonuses.size(); ++line) {
        // Lines beyond the stat's own bonuses are hidden: with two bonuses, a third line goes
        // dark.
        _Bonuses[line]->SetActive(line < now.size());
        if (line < now.size()) {
            _Bonuses[line]->SetName(StatName(now[line]._Stat));
            _Bonuses[line]->Set(text(now[line]), text(next[line]));
        }
    }
}

void PointItem::Update()
{
    const bool canRise = !LevelPoints::IsMax(_Stat);
    SetLook(*_Buy, ButtonLook::primary, canRise && LevelPoints::GetCost(_Stat).Check(false));
    _Dot->SetActive(canRise && Item::GetRedDot(Item::RedDot::LevelPoint));
}

bool PointItem::Upgrade()
{
    if (!LevelPoints::Upgrade(_Stat))
        return false;
    ResourceMgr::PlayFX("EnchantButton");
    _ParticleSystem->Play();
    SetScreen();
    return true;
}

} // namespace wl
