/*
 * Keeps the settings in memory as one JSON object, shared by the whole process. Getters and
 * setters touch only that object; a setter that alters a value marks the store changed, and Save
 * alone writes the file. Open replaces the whole store, so it must come before any setter whose
 * value is to last.
 */
#include "engine/storage/Preferences.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"

namespace wl {

namespace {

struct Store {
    std::filesystem::path _File;
    Json _Values;
    bool _Changed = false;
} store;

// An equal value leaves the flag alone, so Save then has nothing to write.
void Set(std::string_view key, Json value)
{
    if (store._Values[key] == value)
        return;
    store._Values.Set(key, std::move(value));
    store._Changed = true;
}

} // namespace

void Preferences::Open(const std::filesystem::path& file)
{
    // A missing file stands for an empty object, and so is not reported as damaged.
    store = {._File = file, ._Values = Json::TryParse(TryReadFile(file).value_or("{}")).value_or(Json())};
    if (!store._Values.IsObject())
        Log::Warn("{} is damaged; the settings start afresh", file.string());
}

void Preferences::Save()
{
    // The flag is cleared before the write, so a failing write is logged once for each batch of
    // changes, not at every call.
    if (!std::exchange(store._Changed, false) || store._File.empty())
        return;
    try {
        WritePrivateFile(store._File, store._Values.Dump());
    } catch (const Error& error) {
        Log::Warn("the settings were not saved: {}", error.what());
    }
}

// The file keeps its old values until the next Save.
void Preferences::DeleteAll()
{
    store._Values = Json::Parse("{}");
    store._Changed = true;
}

bool Preferences::HasKey(std::string_view key)
{
    return store._Values.Has(key);
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    return store._Values[key].TryInt().value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return static_cast<float>(store._Values[key].TryDouble().value_or(fallback));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    return HasKey(key) ? store._Values[key].AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, value);
}

} // namespace wl
