/// Reports marketing events to the attribution SDK. While no SDK is in use, events go nowhere.
#pragma once

#include <string>
#include <string_view>

namespace wl {

class AttributionSdk;

/// The events' tokens, six lower-case letters and digits each. Those of store products come from the store table.
struct AttributionToken {
    static constexpr const char* FirstLaunch = "launch";
    static constexpr const char* FirstLaunchMarket0 = "markt0";
    static constexpr const char* FirstLaunchMarket1 = "markt1";
    static constexpr const char* SignIn = "signin";
    static constexpr const char* Nickname = "nicknm";
    static constexpr const char* AssetDownload = "dnload";
    static constexpr const char* Purchase = "bought";
    static constexpr const char* FirstPurchase = "buy1st";
    static constexpr const char* FirstPurchaseBonus = "bonus1";
    static constexpr const char* TimePackageButton = "btntim";
    static constexpr const char* PassButton = "btnpas";
    static constexpr const char* OptionButton = "btnopt";
    static constexpr const char* EventButton = "btnevt";
    static constexpr const char* RankingButton = "btnrnk";
    static constexpr const char* SleepButton = "btnslp";

    /// One token for each milestone; which numbers are milestones is the sender's rule.
    static std::string StageClear(int count);
    static std::string CatLevel(int level);
    static std::string Tier(int tier);
    static std::string Guide(int level);
};

class AttributionMgr {
public:
    static void UseSdk(AttributionSdk* sdk);

    static void Init();
    /// The first-launch events, once for each installation.
    static void FirstEvent();
    static void Event(std::string_view token);
    /// `costValue` is in won, whatever the store charged.
    static void EventRevenue(std::string_view token, int costValue);
};

} // namespace wl
