/// Stands in for the publisher platform, with the backend as its server. Its providers are make-believe accounts kept
/// on this device, its store charges nothing, and its analytics go to the log.
#pragma once

#include "sdk/local/DeviceFile.h"
#include "sdk/local/PlatformClient.h"
#include "sdk/local/SdkScreens.h"

namespace wl {

class Clock;

class LocalPublisher : public PublisherSdk {
public:
    /// What the store sells, as a real store's console would have it.
    using Catalogue = std::function<std::vector<Product>()>;

    LocalPublisher(const std::string& serverUrl, const std::filesystem::path& dataFolder, const Clock& clock,
                   SdkScreens& screens, Catalogue catalogue);

    /// Delivers the answers that are due; once a frame.
    void Update() { _Client.Update(); }

    void SetUp(const std::string& certificationKey, Answer<> answer) override;
    void SetGameLanguage(std::string_view code) override;
    void SetServerID(const std::string& serverID) override;
    void CheckMaintenance(Answer<std::vector<std::string>> answer) override;

    void SignIn(Answer<> answer) override;
    void ShowSignIn(Answer<> answer) override;
    void ShowConflict(Answer<> answer) override;
    void SignOut(Answer<> answer) override;
    SdkPlayer GetPlayer() const override { return _Player; }
    void Link(ProviderType provider, Answer<> answer) override;
    void Unlink(ProviderType provider, Answer<> answer) override;

    void ConnectStore(Answer<> answer) override;
    void GetProducts(Answer<std::vector<Product>> answer) override;
    void Purchase(const std::string& productID, Answer<Receipt> answer) override;
    void Restore(Answer<std::vector<Receipt>> answer) override;
    void FinishTransaction(const Receipt& receipt) override;

    void SetUpAds() override {}
    std::unique_ptr<RewardVideo> CreateRewardVideo(const std::string& unitID,
                                                   std::function<void(AdReport)> report) override;

    void GetPushConsent(Answer<PushConsent> answer) override;
    void SetPushConsent(PushConsent consent, Answer<PushConsent> answer) override;
    void AddNotification(const LocalNotification& notification) override;
    void RemoveNotifications(std::span<const int> ids) override;

    void ShowPromotion(PromotionKind kind, bool forced, std::function<void(ViewEvent)> report) override;
    void ShowCustomView(CustomViewKind kind, const std::string& contentsKey) override;
    void ShowInquiry() override;
    void ShowTerms() override;

    void LogAnalytics(const Json& entry) override;

private:
    /// An action that gives this answer on a later frame.
    template <class... Payload>
    Action Reply(Answer<Payload...> answer, SdkCode code, Payload... payload)
    {
        return [=, this] { _Client.Later([=] { answer({code}, payload...); }); };
    }

    void Post(std::string_view request, const Json& body, Answer<Json> answer);
    void PostCredential(std::string_view request, ProviderType provider, Answer<Json> answer);
    /// Takes the player's record from a successful answer.
    void Remember(const SdkResult& result, const Json& record);
    void SignInWith(ProviderType provider, SdkCode onSuccess, Answer<> answer);
    void SendLink(ProviderType provider, Answer<> answer);
    /// A page to read and close. Its texts are "Sdk_<page>_Title" and "Sdk_<page>_Body".
    void ShowPage(const std::string& page, std::vector<FormatArg> arguments = {}, const Action& closed = {});

    DeviceFile _Device;
    PlatformClient _Client;
    const Clock& _Clock;
    SdkScreens& _Screens;
    Catalogue _Catalogue;
    SdkPlayer _Player;

    /// The link that met another player, with the backend's account of the two.
    struct {
        ProviderType _Provider = ProviderType::Guest;
        Json _Players;
    } _Conflict;
};

} // namespace wl
