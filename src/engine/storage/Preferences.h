#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wl {

/// The device's settings: named numbers and texts in one private file. Until a file is opened they live in memory.
class Preferences {
public:
    /// Forgets what is held and reads the file. A missing or damaged one counts as empty.
    static void Open(const std::filesystem::path& file);
    /// Writes the file in one step if anything has changed; otherwise it costs nothing.
    static void Save();

    static void DeleteAll();
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
};

} // namespace wl
