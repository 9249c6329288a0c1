/*
 * Tests what a view costs an ad slot and when a slot can be watched. The constructor loads four
 * slots and then resets them, so each test starts from the table's counts. Show is judged by the
 * T_AD rows it queues, GetWatchable by a loaded row and a moving clock.
 */
#include "model/online/Advertise.h"
#include "model/core/Config.h"
#include "model/core/Player.h"
#include "model/growth/Tier.h"
#include "tests/model/Fixture.h"

namespace wl {
namespace {

class AdvertiseTest : public ModelTest {
protected:
    static constexpr int Counted = 0, Cooled = 1, Unlimited = 3;

    AdvertiseTest()
    {
        // A row holds a slot's key, its views and its wait in seconds; 0 means no such limit.
        LoadTable<Advertise>("0,2,0\n1,0,600\n3,0,0\n14,1,0");
        Advertise::Reset();
    }
};

TEST_F(AdvertiseTest, AViewSpendsWhatTheSlotLimitsAndSendsOnlyThen)
{
    for (const int slot : {Counted, Cooled, Unlimited})
        Advertise::Show(slot);
    const std::vector<WireRow> writes = Writes("T_AD");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].Int("ADValue"), 1);
    EXPECT_EQ(writes[0].Double("ADTime"), 0);
    // Slot 1 counts no views, so its value stays 0 and only its time moves.
    EXPECT_EQ(writes[1].Int("ADValue"), 0);
    EXPECT_EQ(writes[1].Double("ADTime"), StartTime + 600);
}

TEST_F(AdvertiseTest, WatchableNeedsAViewLeftItsTimeAndItsFeature)
{
    LoadHome("T_AD", {{{"ADKey", Counted}, {"ADValue", "1"}, {"ADTime", StartTime + 30}}});
    EXPECT_FALSE(Advertise::GetWatchable(Counted));
    // The bound is inclusive: after 30 seconds the clock equals ADTime and the slot opens.
    Advance(30);
    EXPECT_TRUE(Advertise::GetWatchable(Counted));
    EXPECT_FALSE(Advertise::GetWatchable(Unlimited));

    LoadTable<Config>("Unlock_Guardian,2,0");
    LoadTable<Tier>("0,n,t,0,0,i\n1,n,t,0,0,i\n2,n,t,0,0,i");
    Player::Reset();
    Player::SetTier(1, false);
    EXPECT_FALSE(Advertise::GetWatchable(Advertise::GuardianDraw));
    Player::SetTier(2, false);
    EXPECT_TRUE(Advertise::GetWatchable(Advertise::GuardianDraw));
}

} // namespace
} // namespace wl
