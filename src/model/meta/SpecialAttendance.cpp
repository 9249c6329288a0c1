/*
 * Keeps one reward and one special mark for each day, numbered from 0 in load order, and compares
 * them with the player's counter. The counter is not wrapped here, so a finished board stays
 * finished.
 */
#include "model/meta/SpecialAttendance.h"

#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/core/ResourceCells.h"
#include "model/online/KeyedRows.h"

namespace wl {

namespace {

struct Row {
    Resource _Reward;
    int _Special;
};

KeyedRows<int, Row> rows("SpecialAttendance");

} // namespace

void SpecialAttendance::Clear()
{
    rows.Clear();
}

void SpecialAttendance::ADD(const CsvRow& row)
{
    rows.Add(rows.Size(), {ReadResource(row, 0), row.Int(3)});
}

int SpecialAttendance::GetCnt()
{
    return rows.Size();
}

Resource SpecialAttendance::GetReward(int num)
{
    return rows.At(num)._Reward;
}

int SpecialAttendance::GetSpecial(int num)
{
    return rows.At(num)._Special;
}

bool SpecialAttendance::IsClaimed(int num)
{
    return num < Player::GetSpecialAttendance();
}

bool SpecialAttendance::IsFinished()
{
    // With 7 rows, a counter of 6 leaves the last day open and 7 finishes the board. CanClaim
    // relies on this to keep Claim from looking up a row past the end.
    return Player::GetSpecialAttendance() >= GetCnt();
}

bool SpecialAttendance::CanClaim()
{
    return !IsFinished() && Item::GetValue(Item::SpecialAttendanceTicket) > 0;
}

void SpecialAttendance::Claim()
{
    if (!CanClaim())
        return;
    // The reward is fetched while the counter still points at the day being paid.
    const Resource reward = GetReward(Player::GetSpecialAttendance());
    Item::UseValue(Item::SpecialAttendanceTicket, 1);
    reward.Receive();
    Player::AddSpecialAttendance();
}

} // namespace wl
