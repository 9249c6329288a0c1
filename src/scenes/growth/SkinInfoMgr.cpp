#include "scenes/growth/SkinInfoMgr.h"

#include "model/core/Player.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/growth/Skin.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/GrowthText.h"
#include "scenes/growth/SkinModel.h"

#include <algorithm>

namespace wl {

WL_ELEMENT(SkinInfoMgr);
WL_ELEMENT(SkinStatItem);

namespace {

/// The stat list's cell, spacing and margin, as its layout gives them, and the rows that show without scrolling.
constexpr float RowHeight = 56, RowGap = 6, ListMargin = 12;
constexpr int RowsInView = 3;

} // namespace

void SkinInfoMgr::Bind(Layout& layout)
{
    _Label = {layout["Title"], layout["NoStats"]};
    _Preview = layout["Preview"];
    _Next = layout["Next"];
    _List = layout["Stats"];
    _Inset = layout["StatsInset"];
    layout.OnClick("Next", &SkinInfoMgr::Click_Next);
}

void SkinInfoMgr::Show(DataType type, int key, bool bundle, Action action)
{
    _Type = type;
    _Key = key;
    _Action = std::move(action);
    _Next->SetActive(bundle);
    SetScreen();
    Open([this] { SetScroll(); });
}

void SkinInfoMgr::SetScreen()
{
    _List->Clear();
    _StatList = IsRod() ? FishingRodSkin::GetStatList(_Key) : Skin::GetStatList(_Key);
    _Label.Name->SetText(IsRod() ? FishingRodSkin::GetName(_Key) : Skin::GetName(_Key));
    _Label.NoStats->SetKey(IsRod() ? "Skin_Nostats" : "Skin1_Nostats");
    _Label.NoStats->SetActive(_StatList.empty());
    // The inset fits its rows rather than leaving paper blank under them; without rows, it holds the word saying so.
    const int rows = _StatList.empty() ? 2 : std::min(static_cast<int>(_StatList.size()), RowsInView);
    _Inset->SetHeight(2 * ListMargin + rows * RowHeight + (rows - 1) * RowGap);
    _Preview->SetCostumeSkin(IsRod() ? Player::GetSkin() : _Key);
    _Preview->SetFishingRodSkin(IsRod() ? _Key : Player::GetFishingRodSkin());
}

void SkinInfoMgr::SetScroll()
{
    _List->SetList(static_cast<int>(_StatList.size()));
}

double SkinInfoMgr::GetStatValue(Stat stat) const
{
    return IsRod() ? FishingRodSkin::GetStat(_Key, stat)
                   : Skin::GetStat(_Key, stat) - Skin::GetStat(Skin::BaseSkin, stat);
}

void SkinInfoMgr::Click_Next()
{
    PlayClick();
    if (const Action action = _Action) // A copy, since it calls Show.
        action();
}

void SkinStatItem::Bind(Layout& layout)
{
    _Name = layout["Name"];
    _Value = layout["Value"];
}

void SkinStatItem::SetScreen()
{
    const SkinInfoMgr& screen = SkinInfoMgr::Instance();
    const Stat stat = screen.GetStatType(_Num);
    _Name->SetText(StatName(stat));
    _Value->SetText(SystemMgr::StatString(stat, screen.GetStatValue(stat)));
}

} // namespace wl
