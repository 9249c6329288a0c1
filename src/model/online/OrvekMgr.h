/// The game's only door to the publisher platform: account, store, rewarded video, notifications, views and
/// analytics. Every request is answered on a later frame. While no SDK is in use, notifications and analytics do
/// nothing.
#pragma once

#include "base/Ref.h"
#include "base/Signal.h"
#include "sdk/ProviderType.h"

#include <string>

namespace wl {

class PublisherSdk;

/// The ids of the game's local notifications.
struct LocalPush {
    static constexpr int Offline = 2000;
    static constexpr int After24H = 2001;
    static constexpr int After48H = 2002;
    static constexpr int Chapter = 3000;
};

class OrvekMgr {
public:
    static constexpr const char* BossClear = "zelvorn_qvk_boss_clear";
    static constexpr const char* BossFail = "zelvorn_qvk_boss_fail";

    /// Hands in the SDK, or takes it away, and forgets all that came from the one before.
    static void UseSdk(PublisherSdk* sdk);
    /// The step of every frame: it loads the next video and acts on the ad kit's reports.
    static void Update();

    /// Sets the SDK up and connects the store; their success loads the title scene.
    static void Init();
    static void SetGameLanguage(int language);
    static void SetServerID();
    /// The platform's own maintenance check, which may quit the game.
    static void CheckPopup();

    /// Signs in, without a screen if it can. Success is announced by _OnLoginSuccess.
    static void LoginHelper();
    /// Signs out, forgets the stored account and restarts.
    static void Logout();
    static std::string GetAuthorization();
    static std::string GetDID();
    /// Whether the provider is linked; for Guest, whether none is.
    static bool CheckProviderType(ProviderType type);
    /// Links the provider, or unlinks it when it is linked.
    static void Connect(ProviderType provider);

    static void LoadProductInfo(Action loadProductInfoEnd);
    static int GetProductPrice(const std::string& productID);
    static std::string GetProductTitle(const std::string& productID);
    static std::string GetProductDisplayPrice(const std::string& productID);
    /// Buys, has the server check the receipt, grants through Store::Complete and announces _OnPurchased. The store's
    /// transaction is finished here, once the grant is stored.
    static void Purchase(const std::string& productID);
    /// How many purchases of it are under way: started, and their receipts not yet checked.
    static int CountBuying(const std::string& productID);
    /// Has what was paid for and never granted checked and granted. Announces _OnRestored in any case.
    static void Restore();

    /// Shows a video and runs `reward` if it pays; says so in a dialog when none is ready.
    static void RewardVideoShow(Action reward);

    static bool GetPushNotice();
    static bool GetPushNight();
    /// These two toggle.
    static void SetPushNotice();
    static void SetPushNight();
    /// `title` and `msg` are text keys. Does nothing while the game's push setting is off.
    static void LocalPushAdd(int id, const std::string& title, const std::string& msg, double sec);
    static void LocalPushRemove(int id);
    static void LocalPushAllRemove();

    /// The banner or the news. `action` runs once, when the view is left.
    static void ShowPromotion(bool banner, Action action = {});
    static void ShowCustomView(const std::string& contentsKey);
    static void ShowInquiry();
    static void ShowTerms();
    static void LogEvent(const std::string& category);

    /// The login type and id are stored: the title screen goes on with LoginSuccess.
    static inline Signal<> _OnLoginSuccess;
    /// A provider was linked or unlinked: the options screen redraws.
    static inline Signal<> _OnLinkChanged;
    /// A new purchase has been granted: the screen that sells the product redraws.
    static inline Signal<const std::string&> _OnPurchased;
    /// The store has answered Restore: the tutorial checks for its intro.
    static inline Signal<> _OnRestored;
};

} // namespace wl
