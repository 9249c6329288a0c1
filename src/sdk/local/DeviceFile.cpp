/*
 * Holds the device's identity, sign-in data, push choices and unfinished receipts in one JSON
 * object, read once at construction and rewritten whole on a change. Setters go through Store,
 * those for a single entry of a group by way of StoreEntry, and Store ends in Flush. A failed
 * write leaves _Changed set, so a later Flush writes everything that is pending.
 */
#include "sdk/local/DeviceFile.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Log.h"

namespace wl {

DeviceFile::DeviceFile(const std::filesystem::path& dataFolder)
    : _Path(dataFolder / "device.json"), _Values(Json::TryParse(TryReadFile(_Path).value_or("")).value_or(Json()))
{
    // A missing file and a damaged one both fail to give an object; only the damaged one exists on
    // disk.
    if (!_Values.IsObject() && std::filesystem::exists(_Path)) {
        // It is the only key to a guest's save, so what is left of it is worth keeping.
        const std::string aside = _Path.string() + ".damaged";
        // This must come before the Store below, which would write over the damaged file.
        std::filesystem::rename(_Path, aside);
        Log::Warn("{} is damaged and was moved to {}", _Path.string(), aside);
    }
    if (GetDeviceID().empty())
        Store("DeviceID", RandomToken());
}

std::string DeviceFile::GetSecret(ProviderType provider)
{
    const std::string key = std::to_string(ToInt(provider));
    if (!_Values["Secrets"].Has(key))
        StoreEntry("Secrets", key, RandomToken());
    return _Values["Secrets"][key].AsString();
}

std::optional<ProviderType> DeviceFile::GetProvider() const
{
    const std::optional<int> provider = _Values["Provider"].TryInt();
    return provider ? std::optional(static_cast<ProviderType>(*provider)) : std::nullopt;
}

void DeviceFile::SetProvider(std::optional<ProviderType> provider)
{
    Store("Provider", provider ? Json(ToInt(*provider)) : Json());
}

void DeviceFile::SetConsent(PushConsent consent)
{
    Store("Notice", consent._Notice);
    Store("Night", consent._Night);
}

void DeviceFile::AddNotification(const LocalNotification& notification, double now)
{
    // The due time is absolute: 60 seconds asked for at 1000 are stored as 1060. A repeated ID
    // replaces the earlier entry.
    StoreEntry("Notifications", std::to_string(notification._ID),
               Json::Object({{"Title", notification._Title},
                             {"Message", notification._Message},
                             {"Due", now + notification._Seconds}}));
}

void DeviceFile::RemoveNotification(int id)
{
    StoreEntry("Notifications", std::to_string(id), Json());
}

void DeviceFile::SetFinishing(const std::string& proof, bool finishing)
{
    StoreEntry("Finishing", proof, finishing ? Json(true) : Json());
}

void DeviceFile::Store(std::string_view key, Json value)
{
    // An equal value returns before Flush, so it causes no write and does not retry a pending one.
    if (_Values[key] == value)
        return;
    _Values.Set(key, std::move(value));
    _Changed = true;
    Flush();
}

bool DeviceFile::Flush()
{
    try {
        // _Changed is cleared only once the write has returned; a WriteError skips that line.
        if (_Changed)
            WritePrivateFile(_Path, _Values.Dump());
        _Changed = false;
    } catch (const WriteError& error) {
        Log::Warn("{}", error.what());
    }
    return !_Changed;
}

void DeviceFile::StoreEntry(std::string_view group, std::string_view key, const Json& value)
{
    // A copy is edited because Store compares it with the held group; editing in place would make
    // the two equal and the change would never be written.
    Json entries = _Values[group];
    if (value.IsNull())
        entries.Remove(key);
    else
        entries.Set(key, value);
    Store(group, std::move(entries));
}

} // namespace wl
