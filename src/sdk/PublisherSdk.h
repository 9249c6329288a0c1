/// All that the game needs of a publisher platform. LocalPublisher fills it on this machine; a real SDK could instead.
/// Every handler is called once, on the main thread and on a later frame, unless its comment says otherwise.
#pragma once

#include "sdk/ProviderType.h"
#include "sdk/SdkResult.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>

namespace wl {

class Json;
struct Picture;

struct SdkPlayer {
    std::int64_t _ID = 0;
    std::string _Token;
    std::string _DeviceID;
    std::set<ProviderType> _Providers;
};

struct Product {
    std::string _ID;
    double _Price;
    std::string _Title;
    std::string _DisplayPrice;
    /// What the purchase sheet shows of it; none may be given.
    const Picture* _Picture = nullptr;
};

struct Receipt {
    std::string _ProductID;
    /// The store's proof of one payment.
    std::string _BypassInfo;
};

struct PushConsent {
    bool _Notice = false;
    bool _Night = false;
};

struct LocalNotification {
    int _ID;
    std::string _Title;
    std::string _Message;
    int _Seconds;
};

enum class AdReport { Loaded, Opening, Closed, Failed, Reward };
enum class PromotionKind { Banner, News };
enum class ViewEvent { Open, Close, PlaybackStart, PlaybackEnd, Exit, GoBack };
enum class CustomViewKind { View, Board, Spot, Direct };

/// One rewarded video: loaded once, then shown once.
class RewardVideo {
public:
    virtual ~RewardVideo() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Load(std::string_view placement) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show(std::string_view placement) = 0;
};

class PublisherSdk {
public:
    template <class... Payload>
    using Answer = std::function<void(const SdkResult&, const Payload&...)>;

    virtual ~PublisherSdk() = default;

    virtual void SetUp(const std::string& certificationKey, Answer<> answer) = 0;
    virtual void SetGameLanguage(std::string_view code) = 0;
    virtual void SetServerID(const std::string& serverID) = 0;
    /// Shows the platform's own notice if there is one, and answers with the notices' addresses.
    virtual void CheckMaintenance(Answer<std::vector<std::string>> answer) = 0;

    /// Signs in as the last time, without a screen.
    virtual void SignIn(Answer<> answer) = 0;
    virtual void ShowSignIn(Answer<> answer) = 0;
    /// After BoundToAnotherPlayer, lets the person choose between the two players.
    virtual void ShowConflict(Answer<> answer) = 0;
    virtual void SignOut(Answer<> answer) = 0;
    virtual SdkPlayer GetPlayer() const = 0;
    virtual void Link(ProviderType provider, Answer<> answer) = 0;
    virtual void Unlink(ProviderType provider, Answer<> answer) = 0;

    virtual void ConnectStore(Answer<> answer) = 0;
    virtual void GetProducts(Answer<std::vector<Product>> answer) = 0;
    virtual void Purchase(const std::string& productID, Answer<Receipt> answer) = 0;
    /// Answers with what has been paid for and not finished.
    virtual void Restore(Answer<std::vector<Receipt>> answer) = 0;
    virtual void FinishTransaction(const Receipt& receipt) = 0;

    /// With the ad kit's consent screen, if it needs one.
    virtual void SetUpAds() = 0;
    /// `report` is called any number of times, on any thread.
    virtual std::unique_ptr<RewardVideo> CreateRewardVideo(const std::string& unitID,
                                                           std::function<void(AdReport)> report) = 0;

    virtual void GetPushConsent(Answer<PushConsent> answer) = 0;
    virtual void SetPushConsent(PushConsent consent, Answer<PushConsent> answer) = 0;
    virtual void AddNotification(const LocalNotification& notification) = 0;
    virtual void RemoveNotifications(std::span<const int> ids) = 0;

    /// `report` is called for each event of the view. Unless `forced`, a view with nothing new just closes.
    virtual void ShowPromotion(PromotionKind kind, bool forced, std::function<void(ViewEvent)> report) = 0;
    virtual void ShowCustomView(CustomViewKind kind, const std::string& contentsKey) = 0;
    virtual void ShowInquiry() = 0;
    virtual void ShowTerms() = 0;

    virtual void LogAnalytics(const Json& entry) = 0;
};

} // namespace wl
