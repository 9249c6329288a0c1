/*
 * Shows one upgradable stat and buys levels of it, one tap or a long press at a time. SetScreen
 * reads the stat, cost and level for the row's index; Update then keeps the button and the lock in
 * step with the player's means and progress. A purchase runs SetScreen again, because level, cost
 * and bonus have all moved.
 */
#include "scenes/growth/cat/GrowItem.h"

#include "model/core/Accumulate.h"
#include "model/core/Guide.h"
#include "model/growth/UpgradeStatus.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/GrowthText.h"
#include "scenes/growth/StatChange.h"

namespace wl {

WL_ELEMENT(GrowItem);

namespace {

std::string BonusText(Stat stat, int level)
{
    return "+" + SystemMgr::StatString(stat, UpgradeStatus::GetValue(stat, level), "", false);
}

} // namespace

void GrowItem::Bind(Layout& layout)
{
    _Label = {layout["Level"], layout["Name"], layout["MaxLevel"], layout["Condition"]};
    _Bonus = layout["Bonus"];
    _Icon = layout["Tile/Icon"];
    _Buy = layout["Upgrade"];
    _LockObj = layout["Lock"];
    _Figures = layout["Figures"];
    _Pointer = layout["Pointer"];
    _ParticleSystem = layout["Sparks"];
    HoldRepeat::Bind(layout, "Upgrade", [this] { return Upgrade(); });
    layout.OnClick("Lock", PlayLocked);
}

void GrowItem::SetScreen()
{
    _Stat = UpgradeStatus::GetStat(_Num);
    _Cost = UpgradeStatus::GetCost(_Stat);
    const int level = Accumulate::GetData(_Stat);
    const int maxLevel = UpgradeStatus::GetMaxLevel(_Stat);
    _AtMax = level >= maxLevel;

    // At level 10 with a grow value of 5, the row shows the bonuses of 10 and 15. At the maximum
    // both sides show the same level.
    _Bonus->Set(BonusText(_Stat, level), BonusText(_Stat, _AtMax ? level : level + UpgradeStatus::GetGrowValue(_Stat)));
    _Label.Level->SetText(CSVMgr::GetString("LV", level));
    _Label.Name->SetText("[FF6800]" + StatName(_Stat));
    _Label.MaxLevel->SetText(CSVMgr::GetString("LV_Limit", maxLevel));
    // Set on every row but about the critical chance, whose maximum level it names, and not about
    // the row's own stat.
    _Label.Lock->SetText(CSVMgr::GetString("Unlock_CriEx", UpgradeStatus::GetMaxLevel(Stat::cri_chan)));
    _Icon->SetPicture(ResourceMgr::GetTexture("Stat", NameOf(_Stat)));
    _Pointer->SetActive(_Num == 0 && Guide::PointsToAttack());
    SetButton();
    // Called at once, so that a row reused for another stat does not show the old lock or
    // availability until the next frame.
    Update();
}

void GrowItem::SetButton()
{
    if (_AtMax)
        _Buy->SetPrice(nullptr, CSVMgr::GetString("Max"));
    else
        _Buy->SetPrice(_Cost.GetTexture(), SystemMgr::GetDoubleString(_Cost.GetDataValue(), true));
    _Buy->Amount().SetColor(_AtMax ? Palette::Reward : Palette::White);
}

void GrowItem::Update()
{
    // Asked again on each update, since the balance can change without this row being redrawn.
    _Buy->SetAvailable(!_AtMax && _Cost.Check(false));
    SetLock();
}

void GrowItem::SetLock()
{
    const bool locked = UpgradeStatus::IsLocked(_Stat);
    _LockObj->SetActive(locked);
    // Hidden but in its place, so that the name stays where an open row has it.
    _Figures->SetAlpha(locked ? 0 : 1);
    _Icon->SetGrey(locked);
}

bool GrowItem::Upgrade()
{
    const int levels = UpgradeStatus::Upgrade(_Stat);
    // No level bought means no effects and no redraw, and HoldRepeat is told so by the false.
    if (levels == 0)
        return false;
    ResourceMgr::PlayFX("EnchantButton");
    _ParticleSystem->Play();
    // Gets the number of levels bought, as one call may buy more than one.
    Guide::CheckPointer(levels);
    SetScreen();
    return true;
}

} // namespace wl
