// Where the game runs and whom it talks to: the built-in configuration, and the server info that is fetched at every
// pass of the title. A build at or above the server's review version gets the "Test" addresses, any other the "Live".
#pragma once

#include "base/Ref.h"
#include "engine/time/Routine.h"

#include <string>
#include <string_view>

namespace wl {

class ConfigMgr {
public:
    /// Reads the built-in resource "Config".
    static void LoadConfig();
    /// Takes the deciphered configuration.
    static void SetConfig(std::string_view json);
    /// The pass phrase of the game data, which comes with the build.
    static std::string GetDataKey();
    /// Replaces the configuration's "ServerInfo" for this launch: the local backend's port is known only then.
    static void SetServerInfoAddress(std::string address);
    static std::string GetServerInfoAddress();

    static std::string GetPlatform();
    static std::string GetMarket();
    static std::string GetRewardVideoUnitID();
    static std::string GetOrvecCertKey();
    static std::string GetCoupon();
    static std::string GetCafe();
    static bool UseAssetBundle();
    static int GetLanguageCnt();
    static std::string GetLanguage(int num);
    /// The index of the device's language, and 0 when the game does not speak it.
    static int CheckLanguage();
    /// "Dev" or "Live"; with `detail`, also "Review".
    static std::string GetType(bool detail);

    /// A failure shows a dialog that restarts; five seconds without an answer restart at once.
    static Routine LoadServerInfo(Action loadEnd);
    /// False, with nothing changed, when the text is not a server info.
    static bool SetServerInfo(std::string_view json);

    static std::string GetStore();
    static int GetVersion();
    static bool GetMaintenance();
    static std::string GetIP();
    static std::string GetSocket();
    static std::string GetCSV();
    static std::string GetAssetBundle();
};

} // namespace wl
