#include "scenes/meta/attendance/AttendanceMgr.h"

#include "engine/layout/Attributes.h"
#include "model/core/Player.h"
#include "model/meta/Attendance.h"
#include "model/meta/SpecialAttendance.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(AttendanceItem);
WL_ELEMENT(AttendanceMgr);
WL_ELEMENT(SpecialAttendanceMgr);

namespace {

using Cells = std::vector<Ref<AttendanceItem>>;

/// How far a claimed day's stamp keeps below a reward's row of stars.
constexpr float StampBelowStars = 4;

/// Fills the cells from a board's table, hides those for which it has no row, and returns how many are left.
template <class Table>
int FillCells(const Cells& cells)
{
    const int count = std::min(static_cast<int>(cells.size()), Table::GetCnt());
    for (int num = 0; num < std::ssize(cells); ++num) {
        cells[num]->SetActive(num < count);
        if (num < count)
            cells[num]->SetItem(num, Table::GetReward(num), Table::IsClaimed(num));
    }
    return count;
}

void Celebrate(const Cells& cells, int day)
{
    if (day < std::ssize(cells))
        cells[day]->Celebrate();
}

} // namespace

void AttendanceItem::Load(Attributes& attributes)
{
    attributes.Read("belowStars", _BelowStars);
}

void AttendanceItem::Bind(Layout& layout)
{
    _Day = layout["Caption"];
    _Reward = layout["Reward"];
    _Mark = layout["Mark"];
    _Stamp = layout["Stamp"];
    _StampMark = layout["StampMark"];
    _StampAt = _StampMark->GetPlacement();
    layout.OnClick("Reward", &AttendanceItem::ToolTip_Reward);
}

void AttendanceItem::SetItem(int num, const Resource& reward, bool claimed)
{
    _Claimed = claimed;
    _Day->SetText(CSVMgr::GetString("UI_Attend_Days", num + 1));
    _Reward->SetItem(reward, "x {0}");
    _Reward->SetSelected(false);
    _Mark->SetActive(claimed);
    // On the reward's corner it would hide the end of a row of stars: then it comes down below them, still over the
    // drawing and clear of the day's name.
    Placement at = _StampAt;
    if (const float stars = _Reward->StarsReach(); stars > 0 && _BelowStars)
        at._Top = at._Top.value_or(0) + stars + StampBelowStars;
    _StampMark->SetPlacement(at);
}

// The stamp's fall marks the day just claimed; a gold frame as well would read as a second "today" beside a special
// day's gold box.
void AttendanceItem::Celebrate()
{
    _Stamp->Restart();
}

void AttendanceItem::ToolTip_Reward()
{
    if (!_Claimed)
        _Reward->OnClick();
}

void AttendanceMgr::Bind(Layout& layout)
{
    _AttendanceItem = layout.All("Day");
    layout.OnClick("Footer/Accept", &AttendanceMgr::Click_Close);
}

void AttendanceMgr::Show()
{
    if (Attendance::GetCnt() == 0)
        return;
    Open(); // First, so that the back key reaches a monthly pass's reward before the board under it.
    const int day = Player::GetAttendance();
    const bool pays = Attendance::CanClaim();
    Attendance::Claim();
    SetScreen();
    if (pays)
        Celebrate(_AttendanceItem, day);
}

void AttendanceMgr::SetScreen()
{
    const int count = FillCells<Attendance>(_AttendanceItem);
    for (int num = 0; num < count; ++num)
        _AttendanceItem[num]->GetCell().SetAmount(Format("x {0}", Attendance::GetReward(num).GetDataValue()));
}

void SpecialAttendanceMgr::Bind(Layout& layout)
{
    _SpecialAttendanceItem = layout.All("Day");
    layout.OnClick("Footer/Accept", &SpecialAttendanceMgr::Click_Close);
}

void SpecialAttendanceMgr::Show()
{
    if (SpecialAttendance::GetCnt() == 0)
        return;
    const int day = Player::GetSpecialAttendance();
    const bool pays = SpecialAttendance::CanClaim();
    SpecialAttendance::Claim();
    SetScreen();
    Open();
    if (pays)
        Celebrate(_SpecialAttendanceItem, day);
}

void SpecialAttendanceMgr::SetScreen()
{
    const int count = FillCells<SpecialAttendance>(_SpecialAttendanceItem);
    for (int num = 0; num < count; ++num) {
        Sprite& box = _SpecialAttendanceItem[num]->GetNode().Get<Sprite>();
        box.SetSprite(SpecialAttendance::GetSpecial(num) > 0 ? "7days_in_box_2" : "7days_in_box");
    }
}

} // namespace wl
