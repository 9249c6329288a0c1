/*
 * Passes marketing events to the SDK given to UseSdk, which must come before Init for the SDK to
 * be started. Init also reads the build type, so the configuration must be loaded by then. Event
 * and EventRevenue end in the same tracking call, with and without an amount.
 */
#include "model/online/AttributionMgr.h"

#include "base/Log.h"
#include "model/core/PrefsMgr.h"
#include "model/online/ConfigMgr.h"
#include "sdk/AttributionSdk.h"

namespace wl {

namespace {

constexpr const char* AppToken = "whiskerline1";
constexpr const char* Currency = "KRW";

// Not owned: nothing here deletes it, so the SDK must outlive its use.
AttributionSdk* attribution = nullptr;

std::string NumberedToken(std::string_view threeLetters, int number)
{
    // Pads with zeros to three digits: stage 7 gives stg007. From 1000 on, the token grows past
    // six characters.
    return fmt::format("{}{:03}", threeLetters, number);
}

} // namespace

std::string AttributionToken::StageClear(int count)
{
    return NumberedToken("stg", count);
}

std::string AttributionToken::CatLevel(int level)
{
    return NumberedToken("lvl", level);
}

std::string AttributionToken::Tier(int tier)
{
    return NumberedToken("tir", tier);
}

std::string AttributionToken::Guide(int level)
{
    return NumberedToken("gde", level);
}

void AttributionMgr::UseSdk(AttributionSdk* sdk)
{
    attribution = sdk;
}

void AttributionMgr::Init()
{
    using Environment = AttributionSdk::Environment;
    // Any type but Dev reports to production.
    if (attribution)
        attribution->Start({AppToken,
                            ConfigMgr::GetType(false) == "Dev" ? Environment::Sandbox : Environment::Production,
                            [](const std::string& line) { Log::Info("Attribution: {}", line); }});
}

void AttributionMgr::FirstEvent()
{
    // The stored flag is set at the end, so later launches stop here.
    if (PrefsMgr::GetFirst())
        return;
    Event(AttributionToken::FirstLaunch);
    // A market other than 0 or 1 sends the general launch event alone.
    if (const std::string market = ConfigMgr::GetMarket(); market == "0")
        Event(AttributionToken::FirstLaunchMarket0);
    else if (market == "1")
        Event(AttributionToken::FirstLaunchMarket1);
    PrefsMgr::SetFirst(true);
}

void AttributionMgr::Event(std::string_view token)
{
    if (attribution)
        attribution->Track(token, std::nullopt);
}

void AttributionMgr::EventRevenue(std::string_view token, int costValue)
{
    if (attribution)
        attribution->Track(token, AttributionSdk::Revenue{static_cast<double>(costValue), Currency});
}

} // namespace wl
