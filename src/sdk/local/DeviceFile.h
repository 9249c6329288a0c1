/// What the stand-in platform keeps on this device, in a file that only the user can read. Every change is written at
/// once; one that the disk does not take is kept for the next write.
#pragma once

#include "base/Json.h"
#include "sdk/PublisherSdk.h"

#include <filesystem>
#include <optional>

namespace wl {

class DeviceFile {
public:
    explicit DeviceFile(const std::filesystem::path& dataFolder);

    std::string GetDeviceID() const { return _Values["DeviceID"].AsString(); }
    /// The signed-in player's token; empty while nobody is.
    std::string GetToken() const { return _Values["Token"].AsString(); }
    void SetToken(const std::string& token) { Store("Token", token); }
    /// The secret of this device's make-believe account with the provider. It outlasts a sign-out.
    std::string GetSecret(ProviderType provider);
    bool HasSecret(ProviderType provider) const { return _Values["Secrets"].Has(std::to_string(ToInt(provider))); }
    /// The provider whose secret signs the player in again once the token has lapsed; none while nobody is signed in.
    std::optional<ProviderType> GetProvider() const;
    void SetProvider(std::optional<ProviderType> provider);

    PushConsent GetConsent() const { return {_Values["Notice"].AsBool(), _Values["Night"].AsBool()}; }
    void SetConsent(PushConsent consent);
    void AddNotification(const LocalNotification& notification, double now);
    void RemoveNotification(int id);

    /// Receipts that the game has finished while the backend has not yet heard so.
    bool IsFinishing(const std::string& proof) const { return _Values["Finishing"].Has(proof); }
    void SetFinishing(const std::string& proof, bool finishing);

    /// False when there are changes that still cannot be written.
    bool Flush();

private:
    void Store(std::string_view key, Json value);
    /// A null value removes the entry.
    void StoreEntry(std::string_view group, std::string_view key, const Json& value);

    std::filesystem::path _Path;
    Json _Values;
    bool _Changed = false;
};

} // namespace wl
