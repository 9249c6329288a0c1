/*
 * Answers questions about the build from two JSON documents: the built-in configuration and the
 * info fetched from the server. LoadConfig must run first, since it supplies the address that
 * LoadServerInfo normally fetches from. SetServerInfo must have succeeded before the store,
 * version, maintenance and address getters can give the server's answers. All of them read one
 * shared state, so a newly accepted server info takes effect at the next call.
 */
#include "model/online/ConfigMgr.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Utf8.h"
#include "engine/Application.h"
#include "engine/net/HttpRequest.h"
#include "engine/time/Time.h"
#include "model/core/Notice.h"
#include "model/core/PrefsMgr.h"
#include "model/core/SystemMgr.h"

#include <algorithm>
#include <array>

namespace wl {
namespace {

constexpr float TimeOutSeconds = 5;

// Shared by every function here; _ServerInfoAddress stays empty unless an override is set.
struct {
    Json _Keys;
    Json _Data;
    Json _ServerInfo;
    std::string _ServerInfoAddress;
} State;

std::string GetText(std::string_view key)
{
    return State._Data[key].AsString();
}

bool IsUnderReview()
{
    // If the server's number is 12, versions 12 and 13 qualify and 11 does not. Without the entry
    // no version does.
    return State._ServerInfo.Has("Review") && SystemMgr::GetVersion() >= State._ServerInfo["Review"].AsInt();
}

std::string GetAddress(std::string_view key)
{
    // The choice is made anew at each call, so all four kinds of address come from the same group
    // as long as the server info stands.
    return State._ServerInfo[IsUnderReview() ? "Test" : "Live"][key].AsString();
}

/// A server may name only network addresses: a file one would have the game read whatever the server likes.
bool NamesOnlyServers(const Json& info)
{
    constexpr std::pair<std::string_view, std::array<std::string_view, 2>> Schemes[] = {
        {"IP", {"http://", "https://"}},
        {"CSV", {"http://", "https://"}},
        {"AssetBundles", {"http://", "https://"}},
        {"Socket", {"ws://", "wss://"}},
    };
    // Both groups are checked, whichever this build would use, and one bad address refuses the
    // whole info.
    for (const std::string_view kind : {"Live", "Test"})
        for (const auto& [key, schemes] : Schemes) {
            const std::string address = ToLower(info[kind][key].AsString());
            if (!address.empty() &&
                std::ranges::none_of(schemes, [&](auto scheme) { return address.starts_with(scheme); })) {
                Log::Warn("The server info names {} as its {}", info[kind][key].AsString(), key);
                return false;
            }
        }
    return true;
}

} // namespace

void ConfigMgr::LoadConfig()
{
    const std::filesystem::path& builtin = Application::BuiltinFolder();
    // The keys come first because the configuration on the next lines is deciphered with one of
    // them.
    State._Keys = Json::Parse(ReadFile(builtin / "Keys.json"));
    const std::string resource = ReadFile(builtin / "Config");
    // Only the first line is cipher text to be read. Without a line break, find_first_of gives
    // npos and substr takes the whole resource.
    const std::string firstLine = resource.substr(0, resource.find_first_of("\r\n"));
    SetConfig(CryptUtil::AESDecryptString(firstLine, State._Keys["Config"].AsString()));
}

void ConfigMgr::SetConfig(std::string_view json)
{
    State._Data = Json::Parse(json);
}

std::string ConfigMgr::GetDataKey()
{
    return State._Keys["Data"].AsString();
}

void ConfigMgr::SetServerInfoAddress(std::string address)
{
    State._ServerInfoAddress = std::move(address);
}

std::string ConfigMgr::GetServerInfoAddress()
{
    // An override wins over the configuration for as long as it is not empty.
    return State._ServerInfoAddress.empty() ? GetText("ServerInfo") : State._ServerInfoAddress;
}

std::string ConfigMgr::GetPlatform()
{
    return GetText("Platform");
}

std::string ConfigMgr::GetMarket()
{
    return GetText("Market");
}

std::string ConfigMgr::GetRewardVideoUnitID()
{
    return GetText("RewardVideoUnitID");
}

std::string ConfigMgr::GetOrvecCertKey()
{
    return GetText("OrvekCertKey");
}

std::string ConfigMgr::GetCoupon()
{
    return GetText("Coupon");
}

std::string ConfigMgr::GetCafe()
{
    // The list holds the Korean address at 0 and the one for all other countries at 1.
    return State._Data["Cafe"][PrefsMgr::GetCountry() == "KOR" ? 0 : 1].AsString();
}

bool ConfigMgr::UseAssetBundle()
{
    return State._Data["AssetBundle"].AsBool();
}

int ConfigMgr::GetLanguageCnt()
{
    return State._Data["Language"].Size();
}

std::string ConfigMgr::GetLanguage(int num)
{
    return State._Data["Language"][num].AsString();
}

int ConfigMgr::CheckLanguage()
{
    // The names must match exactly. The fallback of 0 makes the first language in the list the
    // default.
    for (int num = 0; num < GetLanguageCnt(); ++num)
        if (GetLanguage(num) == Application::SystemLanguage())
            return num;
    return 0;
}

std::string ConfigMgr::GetType(bool detail)
{
    // Tested first, so a development build stays Dev whatever the server info says.
    if (GetText("Type") == "Dev")
        return "Dev";
    return detail && IsUnderReview() ? "Review" : "Live";
}

Routine ConfigMgr::LoadServerInfo(Action loadEnd)
{
    const HttpRequest request = HttpRequest::Get(GetServerInfoAddress(), {._Local = true});
    // Waits by adding up frame times, one check per frame, so the rest of the game keeps running
    // meanwhile.
    for (float waited = 0; !request.IsDone(); waited += Time::Delta()) {
        if (waited >= TimeOutSeconds) {
            Log::Warn("The server info has not arrived in time");
            SystemMgr::Restart();
            // Ends the routine here, so that loadEnd is not called for a pass that is being
            // restarted.
            co_return;
        }
        co_await NextFrame();
    }

    // An answer that arrives but is refused by SetServerInfo ends in the same dialog as a failed
    // request; loadEnd runs only once the info is stored.
    if (!request.Failed() && SetServerInfo(request.Body())) {
        loadEnd();
    } else {
        Log::Warn("No server info: {}", request.Failed() ? request.ErrorText() : "the answer is unreadable");
        Notice::OneButton(SystemMgr::Restart, "Guidance", "NetworkError", "OK");
    }
}

bool ConfigMgr::SetServerInfo(std::string_view json)
{
    std::optional<Json> info = Json::TryParse(json);
    // The checks work on a local copy, and the state is replaced only after all of them pass, so a
    // bad answer leaves the earlier info in use.
    if (!info || !info->Has("Live") || !NamesOnlyServers(*info))
        return false;
    State._ServerInfo = *std::move(info);
    return true;
}

std::string ConfigMgr::GetStore()
{
    // The server lists its stores by market, so the built-in market picks the entry.
    return State._ServerInfo["Store"][GetMarket()].AsString();
}

int ConfigMgr::GetVersion()
{
    return State._ServerInfo["Version"].AsInt();
}

bool ConfigMgr::GetMaintenance()
{
    // Only the value 1 means maintenance; any other number does not.
    return State._ServerInfo["Maintenance"].AsInt() == 1;
}

std::string ConfigMgr::GetIP()
{
    return GetAddress("IP");
}

std::string ConfigMgr::GetSocket()
{
    return GetAddress("Socket");
}

std::string ConfigMgr::GetCSV()
{
    return GetAddress("CSV");
}

std::string ConfigMgr::GetAssetBundle()
{
    return GetAddress("AssetBundles");
}

} // namespace wl
