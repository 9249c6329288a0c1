/// OrvekMgr's rewarded video, notifications, views and analytics.
#include "base/Format.h"
#include "base/Json.h"
#include "model/core/Accumulate.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/ConfigMgr.h"
#include "model/online/OrvekMgr.h"
#include "model/online/OrvekState.h"

#include <atomic>

namespace wl {

namespace {

constexpr std::string_view LoadPlacement = "RewardVideo_Load";
constexpr std::string_view ShowPlacement = "RewardVideo_Show";
// LocalPushAllRemove cancels just these ids, so a new id in LocalPush has to be added here as
// well.
constexpr std::array PushIds = {LocalPush::Offline, LocalPush::After24H, LocalPush::After48H, LocalPush::Chapter};

/// One bit for each AdReport, set on the ad kit's thread and taken by the frame step.
std::atomic<unsigned> adReports;

// Gives each report its own bit, so that several fit into one number: a report with the value 2
// becomes 4.
unsigned BitOf(AdReport report)
{
    return 1U << ToInt(report);
}

// Replaces the video, if there is one, by a fresh one. With _LoadFlag cleared, Update loads it as
// soon as it is initialized.
void RewardVideoInitialize()
{
    OrvekState& state = OrvekState::Get();
    state._LoadFlag = false;
    // Runs on the ad kit's thread, so it only sets a bit in the atomic; OrvekState and the game
    // are left to Update.
    state._RewardVideoAd = OrvekState::Sdk().CreateRewardVideo(ConfigMgr::GetRewardVideoUnitID(),
                                                               [](AdReport report) { adReports |= BitOf(report); });
}

void RewardVideoLoad()
{
    // Also the action of the "not ready" dialog, which can appear before any video exists; then
    // nothing happens.
    if (RewardVideo* video = OrvekState::Get()._RewardVideoAd.get())
        video->Load(LoadPlacement);
}

void ConsentAnswered(const SdkResult& result, const PushConsent& consent)
{
    // A failed answer counts as no consent, and so also takes back what SendConsent had assumed.
    OrvekState::Get()._Consent = result.IsSuccess() ? consent : PushConsent();
}

void SendConsent(PushConsent consent)
{
    // Set before the answer, so that the getters show the new choice at once; ConsentAnswered then
    // puts the SDK's word in its place.
    OrvekState::Get()._Consent = consent;
    OrvekState::Sdk().SetPushConsent(consent, ConsentAnswered);
}

void RemoveNotifications(std::span<const int> ids)
{
    if (PublisherSdk* sdk = OrvekState::Get()._Sdk)
        sdk->RemoveNotifications(ids);
}

void PromotionReported(ViewEvent event)
{
    // Only events that leave the view count; after any other the action stays in place.
    if (event != ViewEvent::Close && event != ViewEvent::Exit && event != ViewEvent::GoBack)
        return;
    // Taken out before it runs, so a Close followed by an Exit runs it once, and an action that
    // opens another promotion does not lose the new one's end.
    if (const Action promotionEnd = std::exchange(OrvekState::Get()._PromotionEnd, {}))
        promotionEnd();
}

} // namespace

void OrvekState::StartServices()
{
    // The ad kit is set up before the first video is created from it.
    Sdk().SetUpAds();
    RewardVideoInitialize();
    Sdk().GetPushConsent(ConsentAnswered);
}

void OrvekMgr::Update()
{
    OrvekState& state = OrvekState::Get();
    // Initialization takes an unknown number of frames, so it is polled. The flag makes this
    // happen once for each video object.
    if (!state._LoadFlag && state._RewardVideoAd && state._RewardVideoAd->IsInitialized()) {
        state._LoadFlag = true;
        RewardVideoLoad();
    }

    // Takes and clears the bits in one step, so a report that arrives during this frame is kept
    // for the next. Equal reports within a frame merge into one.
    const unsigned reports = adReports.exchange(0);
    // The flag is tested because a video can also fail while it loads in the background; the
    // overlay on show may then belong to something else.
    if ((reports & (BitOf(AdReport::Opening) | BitOf(AdReport::Failed))) && std::exchange(state._AwaitingVideo, false))
        Notice::HideWaiting();
    // A closed video is replaced by a new one, which the check above loads in a later frame.
    if (reports & BitOf(AdReport::Closed))
        RewardVideoInitialize();
    // The reward is kept in the state, not in the video, so it is still paid when Closed came in
    // the same frame or an earlier one. It is emptied before it runs, so a second report pays
    // nothing.
    if (reports & BitOf(AdReport::Reward))
        if (const Action reward = std::exchange(state._Reward, {}))
            reward();
}

void OrvekMgr::RewardVideoShow(Action reward)
{
    OrvekState& state = OrvekState::Get();
    // `reward` is not kept in this case: the button only starts a load, and the player has to ask
    // again.
    if (!state._RewardVideoAd || !state._RewardVideoAd->IsLoaded())
        return Notice::OneButton(RewardVideoLoad, "Guidance", "ad_not_ready", "OK");

    Notice::ShowWaiting(true);
    // Marks the overlay as ours, so that Update takes it down when the video opens or fails.
    state._AwaitingVideo = true;
    state._Reward = std::move(reward);
    state._RewardVideoAd->Show(ShowPlacement);
}

bool OrvekMgr::GetPushNotice()
{
    return OrvekState::Get()._Consent._Notice;
}

bool OrvekMgr::GetPushNight()
{
    return OrvekState::Get()._Consent._Night;
}

void OrvekMgr::SetPushNotice()
{
    const bool notice = !GetPushNotice();
    // Night depends on the general consent: with both on, switching the notice off switches both
    // off.
    SendConsent({._Notice = notice, ._Night = notice && GetPushNight()});
}

void OrvekMgr::SetPushNight()
{
    // Without the general consent the night setting cannot be changed.
    if (GetPushNotice())
        SendConsent({._Notice = true, ._Night = !GetPushNight()});
}

void OrvekMgr::LocalPushAdd(int id, const std::string& title, const std::string& msg, double sec)
{
    // Fractions of a second are cut off: 90.9 becomes 90.
    if (PublisherSdk* sdk = OrvekState::Get()._Sdk; sdk && PrefsMgr::GetPush())
        sdk->AddNotification({id, CSVMgr::GetString(title), CSVMgr::GetString(msg), static_cast<int>(sec)});
}

void OrvekMgr::LocalPushRemove(int id)
{
    RemoveNotifications(std::array{id});
}

void OrvekMgr::LocalPushAllRemove()
{
    RemoveNotifications(PushIds);
}

void OrvekMgr::ShowPromotion(bool banner, Action action)
{
    // Stored before the view is asked for, so that it is in place for the first report. It takes
    // the place of an earlier action, even when it is empty.
    OrvekState::Get()._PromotionEnd = std::move(action);
    OrvekState::Sdk().ShowPromotion(banner ? PromotionKind::Banner : PromotionKind::News, !banner, PromotionReported);
}

void OrvekMgr::ShowCustomView(const std::string& contentsKey)
{
    OrvekState::Sdk().ShowCustomView(CustomViewKind::View, contentsKey);
}

void OrvekMgr::ShowInquiry()
{
    OrvekState::Sdk().ShowInquiry();
}

void OrvekMgr::ShowTerms()
{
    OrvekState::Sdk().ShowTerms();
}

void OrvekMgr::LogEvent(const std::string& category)
{
    // Tests the pointer itself, because Sdk() would throw without an SDK and analytics must not
    // stop the game.
    if (PublisherSdk* sdk = OrvekState::Get()._Sdk)
        sdk->LogAnalytics(Json::Object({{"category", category},
                                        {"lv", Accumulate::GetData(Stat::Cat_LevelUp)},
                                        {"atk", ToText(Player::GetStat(Stat::atk))},
                                        {"chapter", Player::GetChapterNow()},
                                        {"stage", Player::GetStageNow()}}));
}

} // namespace wl
