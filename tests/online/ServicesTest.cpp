/*
 * Checks what OrvekMgr does with the platform's other services: reward videos, promotions,
 * maintenance and notifications. Some tests use LocalPublisher and play through its screens.
 * Others launch ScriptedPublisher, which keeps the callbacks it is given so that the test can
 * report events in any order, also ones that LocalPublisher would not produce. Settle delivers
 * answers that wait for a later frame.
 */
#include "engine/Application.h"
#include "model/core/PrefsMgr.h"
#include "tests/online/PublisherFixture.h"

namespace wl {
namespace {

using Services = PublisherTest;

/// Says what a real platform might and the stand-in never does.
class ScriptedPublisher : public LocalPublisher {
public:
    using LocalPublisher::LocalPublisher;

    // Answers at once with the code set at that moment, so a test can change _Code between two
    // calls.
    void CheckMaintenance(Answer<std::vector<std::string>> answer) override { answer({_Code}, {"notice"}); }
    void ShowPromotion(PromotionKind, bool, std::function<void(ViewEvent)> report) override { _ReportView = report; }

    std::unique_ptr<RewardVideo> CreateRewardVideo(const std::string& unitID,
                                                   std::function<void(AdReport)> report) override
    {
        _ReportAd = report;
        // The video itself is a working one, but its own reports go nowhere; OrvekMgr hears just
        // what the test sends through _ReportAd.
        return LocalPublisher::CreateRewardVideo(unitID, [](AdReport) {});
    }

    SdkCode _Code = SdkCode::Success;
    std::function<void(ViewEvent)> _ReportView;
    std::function<void(AdReport)> _ReportAd;
};

TEST_F(Services, OnlyAWatchedVideoPaysAndTheNextIsReadyAfterIt)
{
    int rewards = 0;
    // A skipped video, a watched one and another skipped one give one reward. The third round
    // shows that a video is ready again after one that paid.
    for (const bool watched : {false, true, false}) {
        OrvekMgr::RewardVideoShow([&] { ++rewards; });
        EXPECT_TRUE(_Busy);
        Settle();
        EXPECT_FALSE(_Busy);
        // Taking the callback out empties the slot. If the next round opened no video, calling the
        // empty function would throw instead of closing the old one twice.
        std::exchange(_Screens._CloseVideo, {})(watched);
        Settle();
    }
    EXPECT_EQ(rewards, 1);
}

TEST_F(Services, AFailedVideoFreesTheScreenAndARewardAfterTheCloseStillPays)
{
    ScriptedPublisher& sdk = Launch<ScriptedPublisher>();
    int rewards = 0;
    const auto report = [&](AdReport what) {
        sdk._ReportAd(what);
        Settle();
    };
    // No video has been asked for yet, so this failure must leave the waiting overlay as it is.
    // After the show below, the same report hides it.
    report(AdReport::Failed);
    EXPECT_TRUE(_Busy) << "the boot's overlay is not the video's to hide";
    OrvekMgr::RewardVideoShow([] {});
    report(AdReport::Failed);
    EXPECT_FALSE(_Busy);

    // The last video failed and no other is ready, so this show ends in a dialog.
    OrvekMgr::RewardVideoShow([] {});
    ASSERT_EQ(_Dialog.value()._Message, "ad_not_ready");
    _Dialog->_OnClose();
    OrvekMgr::RewardVideoShow([&] { ++rewards; });
    // A platform may report the close before the reward. The close must not throw away the
    // callback, or the player would have watched for nothing.
    report(AdReport::Closed);
    report(AdReport::Reward);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Services, ThePromotionsEndRunsOnceAndOnALaterFrame)
{
    int ends = 0;
    OrvekMgr::ShowPromotion(true, [&] { ++ends; });
    // The end never runs inside the call that asks for it, so the caller can finish its own work
    // first.
    EXPECT_EQ(ends, 0);
    Settle();
    EXPECT_EQ(ends, 1);

    ScriptedPublisher& sdk = Launch<ScriptedPublisher>();
    OrvekMgr::ShowPromotion(true, [&] { ++ends; });
    sdk._ReportView(ViewEvent::Open);
    EXPECT_EQ(ends, 1);
    // Opening does not end the promotion. GoBack and Close both could, but together they add one
    // to the count: 1 + 1 = 2.
    sdk._ReportView(ViewEvent::GoBack);
    sdk._ReportView(ViewEvent::Close);
    EXPECT_EQ(ends, 2);
}

TEST_F(Services, MaintenanceQuitsUnlessItIsDone)
{
    std::string opened;
    Application::_OnOpenURL.Connect(_Listener, [&](const std::string& url) { opened = url; });
    ScriptedPublisher& sdk = Launch<ScriptedPublisher>();
    // This code lets the game go on; the next one opens the address from the answer and then
    // quits.
    sdk._Code = SdkCode::MaintenanceDone;
    OrvekMgr::CheckPopup();
    EXPECT_FALSE(_Engine.IsQuitting());
    sdk._Code = SdkCode::MaintenanceOpenUrlThenExit;
    OrvekMgr::CheckPopup();
    EXPECT_EQ(opened, "notice");
    EXPECT_TRUE(_Engine.IsQuitting());
}

TEST_F(Services, NightNoticesNeedNoticesAndTheConsentIsKept)
{
    // Notices are still off, so the request for night notices is refused.
    OrvekMgr::SetPushNight();
    EXPECT_FALSE(OrvekMgr::GetPushNight());
    OrvekMgr::SetPushNotice();
    OrvekMgr::SetPushNight();
    // The new launch has to read the consent back from the device, which shows that it was stored.
    Launch<LocalPublisher>();
    EXPECT_TRUE(OrvekMgr::GetPushNight());
    // The setting toggles: the first call turns notices off and night notices with them, the
    // second brings back notices alone.
    OrvekMgr::SetPushNotice();
    OrvekMgr::SetPushNotice();
    Settle();
    EXPECT_TRUE(OrvekMgr::GetPushNotice());
    EXPECT_FALSE(OrvekMgr::GetPushNight());
}

TEST_F(Services, NotificationsFollowThePushSetting)
{
    // The file is read again at each call, so it shows what is on the device at that moment.
    const auto scheduled = [&] { return Json::Parse(ReadFile(_Data / "device.json"))["Notifications"]; };
    PrefsMgr::SetPush(true);
    OrvekMgr::LocalPushAdd(LocalPush::Offline, "title", "text", 28800.9);
    // The delay of 28800.9 seconds is stored as 28800: the fraction is cut off.
    EXPECT_EQ(scheduled()["2000"]["Due"].AsDouble(), StartTime + 28800);
    PrefsMgr::SetPush(false);
    OrvekMgr::LocalPushAllRemove();
    // With the setting off, adding a notification schedules nothing, so the list stays empty after
    // the removal.
    OrvekMgr::LocalPushAdd(LocalPush::Chapter, "title", "text", 1);
    EXPECT_EQ(scheduled().Size(), 0);
}

} // namespace
} // namespace wl
