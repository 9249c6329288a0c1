/// The stand-in's set-up, videos, notifications and views. Its accounts and its store have sources of their own.
#include "sdk/local/LocalPublisher.h"

#include "base/Clock.h"
#include "base/Log.h"

namespace wl {

namespace {

/// There is nothing to download, so it is loaded as soon as it is asked to be.
class LocalVideo : public RewardVideo {
public:
    // The screens are held by reference and must outlive the video.
    LocalVideo(SdkScreens& screens, std::function<void(AdReport)> report)
        : _Screens(screens), _Report(std::move(report))
    {
    }

    bool IsInitialized() const override { return true; }
    bool IsLoaded() const override { return _Loaded; }

    void Load(std::string_view) override
    {
        _Loaded = true;
        // Reported before Load returns, so the handler has to cope with being called from inside
        // it. _Loaded is set first so that IsLoaded is already true there.
        _Report(AdReport::Loaded);
    }

    void Show(std::string_view) override
    {
        // One load pays for one showing; IsLoaded is false from here until the next Load.
        _Loaded = false;
        _Report(AdReport::Opening);
        // The callback copies the report function and does not capture this object, so the video
        // may be destroyed while it plays.
        _Screens.PlayVideo([report = _Report](bool watched) {
            // Reward comes before Closed and only for a watched video; Closed comes in both cases.
            if (watched)
                report(AdReport::Reward);
            report(AdReport::Closed);
        });
    }

private:
    SdkScreens& _Screens;
    std::function<void(AdReport)> _Report;
    bool _Loaded = false;
};

} // namespace

// The clock and the screens are kept as references, so both must outlive the publisher.
LocalPublisher::LocalPublisher(const std::string& serverUrl, const std::filesystem::path& dataFolder,
                               const Clock& clock, SdkScreens& screens, Catalogue catalogue)
    : _Device(dataFolder), _Client(serverUrl), _Clock(clock), _Screens(screens), _Catalogue(std::move(catalogue))
{
}

void LocalPublisher::Post(std::string_view request, const Json& body, Answer<Json> answer)
{
    // The token is read when the request is made, so a later sign-in or sign-out does not alter a
    // request already under way. It is empty while nobody is signed in.
    _Client.Post(request, _Device.GetToken(), body, std::move(answer));
}

void LocalPublisher::SetUp(const std::string&, Answer<> answer)
{
    // Reply returns an action and the trailing call runs it, which queues the answer for a later
    // frame. The other one-line answers here work the same way.
    Reply(answer, SdkCode::Success)();
}

void LocalPublisher::SetGameLanguage(std::string_view code)
{
    Log::Info("Platform: the language is {}", code);
}

void LocalPublisher::SetServerID(const std::string& serverID)
{
    Log::Info("Platform: the server is {}", serverID);
}

void LocalPublisher::CheckMaintenance(Answer<std::vector<std::string>> answer)
{
    // Succeeds with an empty list, as there are no notices to point to.
    Reply(answer, SdkCode::Success, std::vector<std::string>())();
}

std::unique_ptr<RewardVideo> LocalPublisher::CreateRewardVideo(const std::string&, std::function<void(AdReport)> report)
{
    return std::make_unique<LocalVideo>(_Screens, std::move(report));
}

void LocalPublisher::GetPushConsent(Answer<PushConsent> answer)
{
    // The consent is read at the request, so a change made before delivery is not in this answer.
    Reply(answer, SdkCode::Success, _Device.GetConsent())();
}

void LocalPublisher::SetPushConsent(PushConsent consent, Answer<PushConsent> answer)
{
    _Device.SetConsent(consent);
    // Read when it is delivered, so that a late answer cannot undo a newer choice.
    _Client.Later([this, answer] { answer({}, _Device.GetConsent()); });
}

void LocalPublisher::AddNotification(const LocalNotification& notification)
{
    // The clock's present time is passed in because the device file stores the moment the
    // notification is due, not the delay.
    _Device.AddNotification(notification, _Clock.Now());
}

void LocalPublisher::RemoveNotifications(std::span<const int> ids)
{
    for (const int id : ids)
        _Device.RemoveNotification(id);
}

void LocalPublisher::ShowPromotion(PromotionKind, bool forced, std::function<void(ViewEvent)> report)
{
    // Events go through the client's queue, so the handler never runs inside this call.
    const auto reportLater = [this, report](ViewEvent event) { _Client.Later([=] { report(event); }); };
    // Nothing is ever new here, so nothing is shown unasked.
    if (!forced)
        return reportLater(ViewEvent::Close);
    // Open is queued before the page is shown, and Close once the page is closed. An unforced
    // request gets Close alone.
    reportLater(ViewEvent::Open);
    ShowPage("News", {}, [=] { reportLater(ViewEvent::Close); });
}

void LocalPublisher::ShowCustomView(CustomViewKind, const std::string& contentsKey)
{
    // Only the start of the key counts: "coupon_a" opens the coupon page, and any other key the
    // cafe page.
    ShowPage(contentsKey.starts_with("coupon") ? "Coupon" : "Cafe");
}

void LocalPublisher::ShowInquiry()
{
    // The ID fills the placeholder in the page's text; it is 0 while nobody is signed in.
    ShowPage("Inquiry", {_Player._ID});
}

void LocalPublisher::ShowTerms()
{
    ShowPage("Terms");
}

void LocalPublisher::ShowPage(const std::string& page, std::vector<FormatArg> arguments, const Action& closed)
{
    // The button and the back key run the same action, so a caller that waits for the page to
    // close hears of either. For pages opened without one, that action is empty.
    _Screens.Show({._Title = Format("Sdk_{0}_Title", page),
                   ._Body = Format("Sdk_{0}_Body", page),
                   ._BodyArguments = std::move(arguments),
                   ._Choices = {{"Close", closed}},
                   ._OnBack = closed});
}

void LocalPublisher::LogAnalytics(const Json& entry)
{
    Log::Info("Analytics: {}", entry.Dump());
}

} // namespace wl
