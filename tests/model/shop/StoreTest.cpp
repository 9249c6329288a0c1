/*
 * Runs purchases through the store and the models that hang on it: packages, monthly passes, the
 * purchase ladder, mission passes, timed offers and the first purchase bonus. The fixture loads
 * one small table for each and sets a Korean player. A test then calls Store::Give, Store::Buy or
 * Store::Complete, or loads saved rows. It judges the result by the popups, toasts and offer pages
 * that were shown and by the rows queued for saving.
 */
#include "model/shop/Store.h"
#include "model/core/Accumulate.h"
#include "model/core/PrefsMgr.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/online/ConfigMgr.h"
#include "model/shop/FirstPurchase.h"
#include "model/shop/Monthly.h"
#include "model/shop/Package.h"
#include "model/shop/PassMission.h"
#include "model/shop/Probability.h"
#include "model/shop/RandomBox.h"
#include "model/shop/StoreReward.h"
#include "model/shop/TimePackage.h"
#include "model/stage/Buff.h"
#include "tests/model/equipment/GoodsTest.h"

namespace wl {
namespace {

constexpr double Day = 86400;

// Builds the full product ID that the store is called with, while tables and saved rows hold the
// short one. Its ending matches the Market set in the fixture.
std::string Id(const std::string& shortID)
{
    return "com.zelvorn.qvkorm." + shortID + ".test";
}

class StoreTest : public GoodsTest {
protected:
    StoreTest()
    {
        ConfigMgr::SetConfig(R"({"Market": "test"})");
        PrefsMgr::SetCountry("KOR");
        LoadTable<Store>(R"(gems,,,,,,1,InApp,0,99,None,0,0,FirstBuy,2,1,GLB|KOR,0
                            abroad,,,,,,1,InApp,0,99,None,0,0,None,0,1,GLB,0
                            noads,,,,,,1,InApp,0,99,None,0,0,RemoveAD,0,4,KOR,1
                            chest,,,,,,2,Item,1,50,Item,2000,1,None,0,3,KOR,2
                            pass,,,,,,1000,InApp,0,99,None,0,0,Pass,0,1,KOR,9
                            long,,,,,,3,InApp,0,99,None,0,0,TimePackage,0,1,KOR,9
                            short,,,,,,3,InApp,0,99,None,0,0,TimePackage,0,1,KOR,9)");
        // A package row has ten reward slots, so EmptySlots fills up what a row leaves open. The
        // skin key -1 in package 2 stands for the skin of the current month.
        LoadTable<Package>("1,Item,2,100" + EmptySlots(9) + "\n2,None,0,0,Item,2,200,FishingRodSkin,-1,1" +
                           EmptySlots(7) + "\n3,RandomBox,1,2" + EmptySlots(9) + "\n4,Buff,1000,1" + EmptySlots(9));
        LoadTable<FishingRodSkin>("1,January,,a,Rod1,0,None,0,None,0\n2,February,,a,Rod2,0,None,0,None,0");
        LoadTable<Buff>("1000,a,a,NoAds,None,0,None,0,0,-1,noads");
        LoadTable<RandomBox>("1,chest,Chest,,1");
        LoadTable<Probability>("1,Item,6,7,1");
        LoadTable<Monthly>("1,a,A,,2592000,Item,2,10" + EmptySlots(9) + "\n2,b,B,,2592000,Item,6,20" + EmptySlots(9));
        LoadTable<StoreReward>("3,Item,2,1\n6,Item,2,2\n10,Item,2,3");
        LoadTable<PassMission>(R"(pass,StageClear,10,Item,2,1,Item,6,10
                                  pass,StageClear,20,Item,2,2,Item,6,20
                                  pass,StageClear,30,Item,2,3,Item,6,30)");
        // The numbers are the stage clears that open the offer and its length in seconds: 180000
        // is 50 hours, 601 is one second over ten minutes.
        LoadTable<TimePackage>("long,StageClear,3,180000\nshort,StageClear,5,601");
        LoadTable<FirstPurchase>("Item,2,5\nItem,6,6\nItem,1,7");
        Player::Reset();
        // Records each offer signal, so that a test can tell an offer that has just opened from
        // one that was merely loaded.
        TimePackage::_OnOffer.Connect(_Screen, [this](int page) { _Pages.push_back(page); });
    }

    std::vector<int> _Pages;
};

TEST_F(StoreTest, ListsHoldWhatIsSoldInThePlayersCountry)
{
    // "abroad" is missing because it is sold for GLB alone, while "gems" names KOR as well.
    EXPECT_THAT(Store::GetProductID(1), ElementsAre(Id("gems"), Id("noads")));
    EXPECT_THAT(Store::GetProductIDList(0), ElementsAre(Id("gems")));
    Store::Give(Id("noads"));
    EXPECT_THAT(Store::GetProductID(1), ElementsAre(Id("gems")));
}

TEST_F(StoreTest, BuyingTestsTheLimitBeforeItTakesThePrice)
{
    // Item 2000 is the purchase limit of the chest, so two purchases are left.
    Item::SetValue(2000, 2);
    Item::SetValue(Item::Dia, 40);
    Store::Buy(Id("chest"), Store::Give);
    Item::SetValue(Item::Dia, 200);
    // Two taps cost 50 each and leave 100 of the 200 diamonds. The third could still be paid, but
    // the limit is used up, so it ends in "SoldOut" and takes nothing.
    for (int tap = 0; tap < 3; ++tap)
        Store::Buy(Id("chest"), Store::Give);
    EXPECT_EQ(Store::GetData(Id("chest")), 2);
    EXPECT_EQ(Item::GetValue(Item::Dia), 100);
    EXPECT_THAT(_Toasts, ElementsAre("NoDia", "SoldOut"));
}

TEST_F(StoreTest, ACardShowsAllItsDiamondsAsOneEntryInEitherOrder)
{
    // Items 0 and 1 are both diamonds and are shown together as item 1. In package 2 the sum 50 +
    // 100 takes the place of the last entry, behind item 2.
    LoadTable<Package>("1,Item,0,100,Item,1,50,Item,2,7" + EmptySlots(7) + "\n2,Item,1,50,Item,2,7,Item,0,100" +
                       EmptySlots(7) + "\n3,Item,0,100" + EmptySlots(9));
    EXPECT_EQ(Describe(Package::GetRewardBox(1)), "Item 1 x150, Item 2 x7");
    EXPECT_EQ(Describe(Package::GetRewardBox(2)), "Item 2 x7, Item 1 x150");
    EXPECT_EQ(Describe(Package::GetRewardBox(3)), "Item 1 x100");
}

TEST_F(StoreTest, TheLadderCountsByTheStoresLastViewButNeverPassesOrOffers)
{
    // Counting is not switched on yet, so this purchase stays out of the ladder. Of the four that
    // follow, the pass and the timed offer do not count either, which leaves 2.
    Store::Complete(Id("gems"));
    StoreReward::SetCounting(true);
    for (const char* product : {"gems", "noads", "pass", "long"})
        Store::Complete(Id(product));
    EXPECT_EQ(StoreReward::GetDailyCount(), 2);
}

TEST_F(StoreTest, OnlyTheFirstPurchaseGrantsItsOwnPackageWithTheSkinOfTheMonth)
{
    Advance(17 * Day); // The first of February.
    Store::Give(Id("gems"));
    Store::Give(Id("gems"));
    // The FirstBuy package replaces the normal one instead of adding to it: 200 gold the first
    // time, 100 the second, 300 in all. Its empty first slot is left out of the popup.
    EXPECT_THAT(_Popups, ElementsAre("Item 2 x200, FishingRodSkin 2 x1", "Item 2 x100"));
    EXPECT_EQ(Item::GetValue(Item::Gold), 300);

    // This one row already carries both purchases, as loading it into a reset player shows.
    const WireRow row = Writes("T_Store").at(0);
    EXPECT_EQ(row.Text("ProductID"), "gems");
    Player::Reset();
    LoadHome("T_Store", {row});
    EXPECT_EQ(Store::GetData(Id("gems")), 2);
}

TEST_F(StoreTest, APurchaseSpendsItsLimitAndShowsWhatItsBoxesHeld)
{
    // The chest costs 50 diamonds, so 49 do not make it buyable. Store::Give takes no price, so
    // the second EXPECT_FALSE comes from the used up limit and not from missing diamonds.
    Item::SetValue(Item::Dia, 49);
    EXPECT_FALSE(Store::GetBuyable());
    Item::SetValue(Item::Dia, 50);
    Store::Give(Id("chest"));
    EXPECT_TRUE(Store::GetBuyable());
    // Package 3 holds a box with two draws, and the popup lists the drawn items in place of the
    // box.
    EXPECT_THAT(_Popups, ElementsAre("Item 6 x7, Item 6 x7"));
    Store::Give(Id("chest"));
    EXPECT_FALSE(Store::GetBuyable());
    // A product that is sold out stays in its list.
    EXPECT_THAT(Store::GetProductIDList(Store::NormalGroup), ElementsAre(Id("chest")));
}

TEST_F(StoreTest, MonthlyPassesExtendFromTheLaterOfNowAndTheirExpiry)
{
    // A pass lasts 2592000 seconds, which is 30 days. Pass 1 still has 5 days and ends on day 35;
    // pass 2 has ended, so it counts from now and ends on day 30.
    LoadHome("T_Monthly", {{{"MonthlyKey", 1}, {"MonthlyTime", StartTime + 5 * Day}},
                           {{"MonthlyKey", 2}, {"MonthlyTime", StartTime - 5 * Day}}});
    Monthly::AddValue(2);
    Monthly::AddValue(1);
    EXPECT_EQ(Writes("T_Monthly").at(1).Double("MonthlyTime"), StartTime + 35 * Day);

    // Day 0 pays both passes in one popup. A pass no longer pays at the very second it ends, so
    // day 30 pays pass 1 alone and day 35 pays nothing.
    for (double day : {0, 30, 35}) {
        SetTime(StartTime + day * Day);
        Monthly::CheckMonthly();
    }
    EXPECT_THAT(_Popups, ElementsAre("Item 2 x10, Item 6 x20", "Item 2 x10"));
}

TEST_F(StoreTest, TheLadderStartsAgainWithThePurchasesLeftOver)
{
    // The rungs lie at 3, 6 and 10 purchases. With 5 made and the first rung claimed, nothing is
    // due before the sixth.
    LoadHome("T_StoreReward", {{{"DailyCount", 5}, {"DailyReward", 1}}});
    EXPECT_THAT(StoreReward::Claim(), IsEmpty());
    // 5 + 7 = 12 reaches both open rungs, and each call claims one. The last rung takes its 10 off
    // the count, so 2 are left and the claimed rungs go back to 0.
    for (int purchase = 0; purchase < 7; ++purchase)
        StoreReward::AddDailyCount(true);
    EXPECT_EQ(Describe(StoreReward::Claim()), "Item 2 x2");
    EXPECT_EQ(Describe(StoreReward::Claim()), "Item 2 x3");
    EXPECT_FALSE(StoreReward::GetRewardable());

    const std::vector<WireRow> rows = Writes("T_StoreReward");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Int("DailyCount"), 2);
    EXPECT_EQ(rows[1].Int("DailyReward"), 0);
}

TEST_F(StoreTest, APassPaysEachReachedRewardOnceAndThePaidOnesOnlyWhenBought)
{
    const std::string pass = Id("pass");
    Accumulate::SetData(Stat::StageClear, 20, false);
    // There is one saved row for each step: here step 0 has its normal reward claimed and its paid
    // one open. At 20 clears steps 0 and 1 are reached, so only the normal reward of step 1 can be
    // claimed before the pass is bought.
    LoadHome("T_PassMission", {{{"ProductID", "pass"}, {"PassNum", 0}, {"PassNormal", 1}, {"PassSpecial", 0}}});
    EXPECT_TRUE(PassMission::GetRewardable(pass, 1, PassMission::Normal));
    EXPECT_EQ(Describe(PassMission::ClaimAll(pass)), "Item 2 x2");
    EXPECT_FALSE(PassMission::GetRewardable());

    // Buying the pass also opens the paid rewards of steps reached earlier.
    Store::Give(pass);
    EXPECT_TRUE(PassMission::GetRewardable(pass, PassMission::Special));
    EXPECT_EQ(Describe(PassMission::ClaimAll(pass)), "Item 6 x10, Item 6 x20");
    EXPECT_FALSE(PassMission::CheckClear(pass));

    Accumulate::AddData(Stat::StageClear, 10);
    EXPECT_EQ(Describe(PassMission::Claim(pass, 2, PassMission::Special)), "Item 6 x30");
    const WireRow row = Writes("T_PassMission").back();
    // The fields read together: step 2, normal reward open, paid reward claimed.
    EXPECT_EQ(row.Text("ProductID") + row.Text("PassNum") + row.Text("PassNormal") + row.Text("PassSpecial"),
              "pass201");
    EXPECT_EQ(Describe(PassMission::ClaimAll(pass)), "Item 2 x3");
    EXPECT_TRUE(PassMission::CheckClear(pass));
}

TEST_F(StoreTest, OffersOpenOnceAndCountDownSoonestFirst)
{
    Accumulate::AddData(Stat::StageClear, 3);
    EXPECT_EQ(TimePackage::GetAvailableTime(), "50:00:00");
    Accumulate::AddData(Stat::StageClear, 2);
    // The short offer opened later but ends sooner, so it comes first and gives the time that is
    // shown.
    EXPECT_THAT(TimePackage::GetAvailable(), ElementsAre(Id("short"), Id("long")));
    EXPECT_EQ(TimePackage::GetAvailableTime(), "00:10:01");
    Advance(1);
    // The colour tag appears at 600 seconds left and was still absent at 601.
    EXPECT_EQ(TimePackage::GetAvailableTime(), "[FF0000]00:10:00");

    // The short offer is now over while the counter still stands at its 5 clears. Checking again
    // must not open it a second time, so there are still just two signals.
    Advance(601);
    TimePackage::CheckAvailable();
    TimePackage::CheckTimePackage(Stat::StageClear);
    EXPECT_THAT(TimePackage::GetAvailable(), ElementsAre(Id("long")));
    EXPECT_THAT(_Pages, ElementsAre(0, 0));
    // The saved time is the moment the offer ends, not the one when it opened.
    EXPECT_EQ(Writes("T_TimePackage").back().Double("Time"), StartTime + 601);

    Store::Give(Id("long"));
    EXPECT_EQ(TimePackage::GetAvailableTime(), "");
}

TEST_F(StoreTest, NoOfferOpensForACounterThatIsLoadedOrStepsOver)
{
    // An offer opens when play brings the counter exactly to its number. Here 3 is set without
    // play, and the step from 3 to 6 jumps over 5.
    Accumulate::SetData(Stat::StageClear, 3, false);
    Accumulate::AddData(Stat::StageClear, 3);
    // Having been bought once keeps the short offer away, although its saved time has not run out.
    Store::SetData("short", 1);
    LoadHome("T_TimePackage",
             {{{"ProductID", "long"}, {"Time", StartTime + 9}}, {{"ProductID", "short"}, {"Time", StartTime + 5}}});
    EXPECT_THAT(TimePackage::GetAvailable(), ElementsAre(Id("long")));
    EXPECT_THAT(_Pages, IsEmpty());
}

TEST_F(StoreTest, TheFirstPurchaseBonusPaysWhatIsShownOnce)
{
    EXPECT_THAT(FirstPurchase::Claim(2), IsEmpty());
    // A bonus can be claimed only in the Waiting state, and claiming ends that state. The argument
    // is the number of rewards shown, so the third table row is not paid.
    Player::SetFirstPurchase(FirstPurchase::Waiting, false);
    EXPECT_EQ(Describe(FirstPurchase::Claim(2)), "Item 2 x5, Item 6 x6");
    EXPECT_EQ(Writes("T_Player").at(0).Int("FirstPurchase"), FirstPurchase::Claimed);
    EXPECT_THAT(FirstPurchase::Claim(2), IsEmpty());
}

} // namespace
} // namespace wl
