/*
 * Tests balances through what a change to them leads to: queued writes, red dots, missions and
 * guide progress. The tests load tables on top of the fixture's, change items through Item and
 * read the results from the other models or the write queue. The queue keeps the latest row of an
 * item, so a later change replaces an earlier one there.
 */
#include "model/core/Config.h"
#include "model/core/Guide.h"
#include "model/core/Mission.h"
#include "tests/model/core/CoreFixture.h"

namespace wl {
namespace {

class ItemTest : public CoreTest {
public:
    // Public, since a test body is in a class derived from this one and could not name
    // &ItemTest::Count if it were protected.
    void Count() { ++_Announced; }

protected:
    int _Announced = 0;
};

TEST_F(ItemTest, ThePremiumPairPaysAsOneAndIsStoredAsTwo)
{
    LoadTable<Mission>("spend,Dia_Use,,info,100,Item,2,1,Day");
    Player::Reset();
    LoadHome("T_Item", {{{"ItemKey", 0}, {"ItemValue", "30"}}, {{"ItemKey", 1}, {"ItemValue", "100"}}});
    Item::AddListener(Item::Dia, *this, &ItemTest::Count);
    EXPECT_EQ(Item::GetValue(Item::FreeDia), 130);

    Item::UseValue(Item::Dia, 20);
    EXPECT_EQ(Written("T_Item", "ItemValue"), Texts{"10"});
    // The 30 takes the 10 left in one row and 20 of the 100 in the other, which leaves 0 and 80.
    Item::UseValue(Item::FreeDia, 30);
    EXPECT_EQ(Written("T_Item", "ItemKey"), (Texts{"1", "0"}));
    EXPECT_EQ(Written("T_Item", "ItemValue"), (Texts{"80", "0"}));
    EXPECT_EQ(Mission::GetValue("spend"), 50);
    EXPECT_EQ(_Announced, 3);
}

TEST_F(ItemTest, AGrantStopsAtTheCapAndALargeBalanceIsSentWithFifteenDigits)
{
    // 95 + 10 stops at the cap of 100, and 120 comes down to it with a grant of 0.
    for (const auto& [before, grant, after] : {std::tuple(80, 10, 90), {95, 10, 100}, {120, 0, 100}}) {
        Item::SetValue(Item::Emerald, before);
        Item::AddValue(Item::Emerald, grant);
        EXPECT_EQ(Item::GetValue(Item::Emerald), after);
    }
    ClearWrites();
    Item::AddValue(Item::Gold, 999'999'999'999'999);
    EXPECT_EQ(Written("T_Item", "ItemValue"), Texts{"999999999999999"});
    // The sum, 150000999999999999999, rounds to 1.50001E+20 at fifteen digits.
    Item::AddValue(Item::Gold, 1.5e20);
    EXPECT_EQ(Written("T_Item", "ItemValue"), Texts{"1.50001E+20"});
}

TEST_F(ItemTest, ATicketLightsItsDotOnceItsModeIsOpenAndReportsItsUse)
{
    LoadTable<Config>("Unlock_StardustLake,1,5");
    LoadTable<Guide>("StardustLake_Play,info,5,Item,2,1,0");
    for (const int stage : {4, 5}) {
        Player::SetStage(stage, false);
        Item::CheckRedDot(Item::LakeTicket);
        EXPECT_EQ(Item::GetRedDot(Item::RedDot::Lake), stage == 5);
    }
    Item::UseValue(Item::LakeTicket, 2);
    EXPECT_FALSE(Item::GetRedDot(Item::RedDot::Lake));
    EXPECT_EQ(Player::GetGuideValue(), 2);
    EXPECT_EQ(Written("T_Item", "ItemReset"), Texts{"Day"});
}

TEST_F(ItemTest, AColleaguesDotFollowsBothMaterialsAndItsLevel)
{
    LoadColleagues();
    Player::Reset();
    ColleagueType::AddLV(ColleagueType::Water, 1);
    Item::AddValue(Item::WaterStone, 7);
    EXPECT_FALSE(Item::GetColleagueRedDot(ColleagueType::Water));
    Item::AddValue(Item::ColleagueMaterial, 20);
    EXPECT_TRUE(Item::GetColleagueRedDot(ColleagueType::Water));
    // Wind shares the 20 of material but has no stones of its own.
    EXPECT_FALSE(Item::GetColleagueRedDot(ColleagueType::Wind));
    ColleagueType::AddLV(ColleagueType::Water, 1);
    EXPECT_FALSE(Item::GetColleagueRedDot(ColleagueType::Water));
}

} // namespace
} // namespace wl
