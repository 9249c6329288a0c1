/*
 * Follows a purchase from the button on the sheet, through the check of its receipt, to the writes
 * that store the goods, and breaks the chain at different points. Requests wait in a queue until
 * the test answers them, so a test can stop between two steps, crash the game there and see what a
 * restore brings back. The goods must arrive exactly once: a receipt stays open until its goods
 * are stored, and an open one is sent again. The events logged for attribution are compared as
 * whole lists, so a doubled report fails as well.
 */
#include "model/core/Item.h"
#include "model/core/PrefsMgr.h"
#include "model/online/AttributionMgr.h"
#include "model/online/GrantJournal.h"
#include "model/shop/Package.h"
#include "model/shop/Store.h"
#include "sdk/local/LocalAttribution.h"
#include "tests/online/PublisherFixture.h"

namespace wl {
namespace {

using testing::ElementsAre;

class Purchase : public PublisherTest {
protected:
    Purchase()
    {
        // The row is the number 1 followed by one empty group for each slot; two slots would give
        // "1,None,0,0,None,0,0".
        std::string package = "1";
        for (int slot = 0; slot < Package::SlotCnt; ++slot)
            package += ",None,0,0";
        LoadTable<Package>(package);
        LoadTable<Store>("gems,gemsss,,,,,0,InApp,0,199,None,0,0,None,0,1,GLB,0");
        Store::Reset();

        _Attribution.Start({._Log = [this](const std::string& line) { _Events.push_back(line); }});
        // Drops whatever Start has logged, so that the tests compare just the events they cause.
        _Events.clear();
        AttributionMgr::UseSdk(&_Attribution);
        OrvekMgr::_OnRestored.Connect(_Listener, [this] { ++_Restores; });
        SignIn();
        // The sign-in's own requests are dropped, since the tests count and name what is queued.
        ClearWrites();
    }

    ~Purchase() override { AttributionMgr::UseSdk(nullptr); }

    void Buy(const char* choice = "Buy")
    {
        OrvekMgr::Purchase(Gems);
        Choose(choice);
    }

    /// Returns how many receipts it sent to be checked.
    size_t Restore()
    {
        // Receipts already waiting are not counted again. With one queued by Buy and nothing new
        // from the restore, the result is 1 - 1 = 0.
        const size_t before = QueuedPaths().size();
        OrvekMgr::Restore();
        Settle();
        return QueuedPaths().size() - before;
    }

    static void Accept() { Answer(Json::Object({{"Result", 0}, {"ProductID", Gems}}).Dump()); }

    void StoreWrites()
    {
        // An answer may lead to a further request, so the queue is looked at again after each one
        // instead of being counted beforehand.
        while (!QueuedPaths().empty())
            Answer();
        Settle();
    }

    /// The game ends without sending what it has queued, and is started again.
    void Crash()
    {
        // The queue goes first, which is what makes its writes lost. Store and Player keep their
        // state outside the publisher, so a new launch alone would not forget it; they are reset
        // by hand to what a fresh process would hold.
        ClearWrites();
        Store::Reset();
        Player::SetFirstPurchase(0, false);
        _Events.clear();
        Launch<LocalPublisher>();
        // No button is chosen here, because the device already knows its guest and no sheet opens.
        OrvekMgr::LoginHelper();
        Settle();
    }

    LocalAttribution _Attribution;
    std::vector<std::string> _Events;
    int _Restores = 0;
};

TEST_F(Purchase, IsGrantedOnceEvenIfTheStageStartsWhileItIsUnderWay)
{
    // The catalogue says 1.99, and the price reads as 1: the fraction is cut off, not rounded.
    EXPECT_EQ(OrvekMgr::GetProductPrice(Gems), 1);
    Buy("Cancel");
    EXPECT_TRUE(QueuedPaths().empty());

    Buy();
    // Paying grants nothing yet; the count moves once the server has accepted the receipt.
    EXPECT_EQ(Store::GetData(Gems), 0);
    // The receipt is already on its way to be checked, so a restore must not send it a second
    // time. The same holds below, when it is accepted but its writes are still unanswered.
    EXPECT_EQ(Restore(), 0u);
    Accept();
    EXPECT_EQ(Restore(), 0u);
    StoreWrites();
    Buy();
    Accept();
    StoreWrites();
    EXPECT_EQ(Store::GetData(Gems), 2);
    // The first purchase logs three lines and the second two, because "buy1st" is reported once.
    EXPECT_THAT(_Events, ElementsAre("bought", "buy1st", "gemsss, 199 KRW", "bought", "gemsss, 199 KRW"));

    Crash();
    EXPECT_EQ(Restore(), 0u);
}

TEST_F(Purchase, ComesBackAfterARefusalOrACrashBeforeItsGoodsAreStored)
{
    Buy();
    // A refusal grants nothing but leaves the receipt open, which is why the restore below finds
    // one although the second purchase has been completed.
    Answer(R"({"Result":1})");
    Buy();
    Accept();
    Settle();
    StoreWrites();
    EXPECT_EQ(Restore(), 1u) << "the refused one";
    Accept();
    Settle();

    // The restored receipt was accepted, but its writes were never answered, so it is still open
    // after the crash and comes back once more.
    Crash();
    ASSERT_EQ(Restore(), 1u);
    Accept();
    // Crash set the count to 0, so 1 means that this last grant alone was added.
    EXPECT_EQ(Store::GetData(Gems), 1);
    EXPECT_EQ(Player::GetFirstPurchase(), 1);
    // A restored purchase logs its price but neither "bought" nor "buy1st", even though it sets
    // the first-purchase state again.
    EXPECT_THAT(_Events, ElementsAre("gemsss, 199 KRW"));
}

TEST_F(Purchase, AHalfStoredGrantIsSentAgainOnlyWhileItsReceiptIsOpen)
{
    const auto dieHalfwayAndLogIn = [this] {
        Buy();
        Accept();
        Answer(); // The first-purchase state is stored, and the count is not.
        // The journal is saved with the grant half stored, so that the next launch can find it and
        // Resume can take it up.
        GrantJournal::Save();
        Crash();
        GrantJournal::Resume([] {});
        // Resume asks about the receipt before it sends any write again; the two answers below
        // lead to different ends.
        EXPECT_THAT(QueuedPaths(), ElementsAre("legacy/VerifyReceipt"));
    };

    dieHalfwayAndLogIn();
    // Accepted means that the receipt is still open, so the one missing write is sent and the
    // receipt is then closed.
    Accept();
    EXPECT_THAT(QueuedPaths(), ElementsAre("legacy/UpsertTable"));
    StoreWrites();
    EXPECT_EQ(Restore(), 0u);

    dieHalfwayAndLogIn();
    // Refused means that the goods were dealt with elsewhere. Writing the old count now would
    // overwrite newer progress, so the grant is dropped, and a second Resume finds nothing.
    Answer(R"({"Result":1})");
    EXPECT_TRUE(QueuedPaths().empty()) << "another device has restored it, and played on";
    GrantJournal::Resume([] {});
    EXPECT_TRUE(QueuedPaths().empty());
}

TEST_F(Purchase, IsNotPaidAgainWhenItsFinishWasLostAndARestoreAlwaysAnswers)
{
    Buy();
    Accept();
    // The fault starts after the receipt is accepted, so the goods are stored but the platform
    // never hears that the purchase is finished.
    Inject("platform", {NetFault::Kind::Drop});
    StoreWrites();
    EXPECT_EQ(Restore(), 0u);
    // The restored signal comes even when there is nothing to restore, so a screen that waits for
    // it is released.
    EXPECT_EQ(_Restores, 1);

    Network::SetFaultHook({});
    Crash();
    EXPECT_EQ(Restore(), 0u);
}

TEST_F(Purchase, ALimitedProductCannotBeBoughtAgainWhileItsReceiptIsBeingChecked)
{
    // Unlike the row in the constructor, this one has "Item,9,1" in place of "None,0,0". The
    // single MagicCube given below is used up by the purchase.
    LoadTable<Store>("gems,gemsss,,,,,0,InApp,0,199,Item,9,1,None,0,1,GLB,0");
    Store::Reset();
    Item::SetValue(Item::MagicCube, 1);
    Buy("Cancel");
    EXPECT_TRUE(Store::Check(Gems, false)) << "a cancelled purchase holds nothing";

    Buy();
    // The cube has not been taken yet, but the purchase under way already counts against the
    // product.
    EXPECT_FALSE(Store::Check(Gems, false));
    Accept();
    StoreWrites();
    EXPECT_EQ(Item::GetValue(Item::MagicCube), 0);
    EXPECT_EQ(Store::GetData(Gems), 1);
    EXPECT_FALSE(Store::Check(Gems, false));
}

TEST_F(Purchase, TheFirstLaunchIsReportedOnceWithItsMarket)
{
    PrefsMgr::SetFirst(false);
    AttributionMgr::FirstEvent();
    // The second call adds nothing: the list still holds one launch line and one market line.
    AttributionMgr::FirstEvent();
    EXPECT_THAT(_Events, ElementsAre("launch", "markt1"));
}

} // namespace
} // namespace wl
