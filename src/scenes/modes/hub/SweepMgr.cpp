/*
 * Lets the player pick how many runs to sweep, from 1 up to what the mode allows, and pays them in
 * one go. Show keeps the mode and the stage, SetScreen reads the limit, and the buttons move _Cnt
 * through SetCnt, which keeps the number and its label together. Click_Sweep hands the stage and
 * the count to the mode.
 */
#include "scenes/modes/hub/SweepMgr.h"

#include "model/modes/ExploreMode.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/modes/hub/ExploreMgr.h"

namespace wl {

WL_ELEMENT(SweepMgr);

void SweepMgr::Bind(Layout& layout)
{
    _Label = {layout["Title"], layout["Count"], layout["Note"]};
    _Texture = layout["Ticket"];
    layout.OnClick("Min", &SweepMgr::Click_Min);
    layout.OnClick("Max", &SweepMgr::Click_Max);
    layout.OnClick("Sweep", &SweepMgr::Click_Sweep);
    layout.OnClick("Ticket", &SweepMgr::ToolTip_Ticket);
    HoldRepeat::Bind(layout, "Plus", [this] { return Step(+1); });
    HoldRepeat::Bind(layout, "Minus", [this] { return Step(-1); });
}

void SweepMgr::Show(const ExploreMode& mode, int stage)
{
    // Only the address is kept, so the mode must outlive the popup's use of it.
    _Mode = &mode;
    _Stage = stage;
    SetScreen();
    Open();
}

void SweepMgr::SetScreen()
{
    _MaxCnt = _Mode->GetMaxSweeps();
    SetCnt(1);
    _Label.Title->SetKey(fmt::format("Sweep{}", _Mode->_Name));
    _Label.Note->SetActive(_Mode->_Page != ExplorePage::Sanctuary);
    _Label.Note->SetKey(_Mode->_Page == ExplorePage::Mine ? "ClearRewardInfo" : "ClearRewardInfo_2");
    _Texture->SetPicture(Item::GetTexture(_Mode->_Ticket));
}

void SweepMgr::SetCnt(int count)
{
    _Cnt = count;
    _Label.Count->SetText(std::to_string(count));
}

bool SweepMgr::Step(int change)
{
    PlayClick();
    const int count = _Cnt + change;
    // With a limit of 5, a plus at 4 gives 5; the next gives 6 and is refused, which leaves 5 in
    // place.
    if (count < 1 || count > _MaxCnt)
        return false;
    SetCnt(count);
    return true;
}

void SweepMgr::Click_Min()
{
    PlayClick();
    SetCnt(1);
}

void SweepMgr::Click_Max()
{
    PlayClick();
    SetCnt(_MaxCnt);
}

void SweepMgr::Click_Sweep()
{
    PlayClick();
    const auto granted = _Mode->Sweep(_Stage, _Cnt);
    // With nothing granted, the popup stays open and keeps its count.
    if (!granted)
        return;
    Close();
    Notice::Reward(*granted);
    ExploreMgr::Instance().SetTicket();
}

void SweepMgr::ToolTip_Ticket()
{
    PlayClick();
    ToolTipMgr::ShowAt(_Texture->GetNode(), Resource(DataType::Item, _Mode->_Ticket));
}

} // namespace wl
