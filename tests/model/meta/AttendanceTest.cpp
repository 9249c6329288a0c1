/*
 * Checks that a claim pays the current day and moves on, with the regular calendar wrapping round
 * and the special one stopping.
 */
#include "model/meta/Attendance.h"
#include "model/meta/SpecialAttendance.h"
#include "tests/model/core/CoreFixture.h"

namespace wl {
namespace {

using AttendanceTest = CoreTest;

TEST_F(AttendanceTest, EachTicketPaysOneDayAndTheCycleStartsAgain)
{
    std::string days;
    for (int day = 1; day <= Player::AttendanceDays; ++day)
        days += fmt::format("Item,2,{}\n", day);
    LoadTable<Attendance>(days);
    Player::SetAttendance(29);

    // Index 29 is the row that pays 30. The count wraps to 0, yet that day still shows as claimed.
    // The third claim pays nothing.
    Attendance::Claim();
    EXPECT_EQ(Written("T_Player", "Attendance"), Texts{"0"});
    EXPECT_TRUE(Attendance::IsClaimed(29));
    Attendance::Claim();
    Attendance::Claim();
    EXPECT_EQ(Item::GetValue(Item::Gold), 30 + 1);
    EXPECT_TRUE(Attendance::IsClaimed(0));
    EXPECT_FALSE(Attendance::IsClaimed(1));
}

TEST_F(AttendanceTest, TheSpecialRunEndsAndKeepsTheTicketsLeft)
{
    LoadTable<SpecialAttendance>("Item,2,1,0\nItem,2,10,1");
    // The third call finds both rows paid and leaves its ticket.
    for (int opening = 0; opening < 3; ++opening)
        SpecialAttendance::Claim();
    EXPECT_TRUE(SpecialAttendance::IsFinished());
    EXPECT_EQ(Item::GetValue(Item::Gold), 11);
    EXPECT_EQ(Item::GetValue(Item::SpecialAttendanceTicket), 1);
}

} // namespace
} // namespace wl
