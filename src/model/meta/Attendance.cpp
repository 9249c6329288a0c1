/*
 * Keeps the board's rewards by day, counted from 0 in load order, while Player holds the day to be
 * paid next. A claim ties the two together.
 */
#include "model/meta/Attendance.h"

#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/core/ResourceCells.h"
#include "model/online/KeyedRows.h"
#include "model/shop/Monthly.h"

namespace wl {

namespace {

KeyedRows<int, Resource> rewards("Attendance");

} // namespace

void Attendance::Clear()
{
    rewards.Clear();
}

void Attendance::ADD(const CsvRow& row)
{
    rewards.Add(rewards.Size(), ReadResource(row, 0));
}

int Attendance::GetCnt()
{
    return rewards.Size();
}

Resource Attendance::GetReward(int num)
{
    return rewards.At(num);
}

bool Attendance::IsClaimed(int num)
{
    const int next = Player::GetAttendance();
    // With 3 as the next day, days 0 to 2 are marked.
    return next == 0 || num < next;
}

bool Attendance::CanClaim()
{
    return rewards.Contains(Player::GetAttendance()) && Item::GetValue(Item::AttendanceTicket) > 0;
}

void Attendance::Claim()
{
    if (!CanClaim())
        return;
    Item::UseValue(Item::AttendanceTicket, 1);
    // The reward is looked up before AddAttendance moves the day on; afterwards the lookup would
    // use the changed day.
    GetReward(Player::GetAttendance()).Receive();
    Player::AddAttendance();
    Monthly::CheckMonthly();
}

} // namespace wl
