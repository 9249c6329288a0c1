// What the device checks of a nickname before it asks the server.
#pragma once

#include <string>
#include <string_view>

namespace wl {

class Nickname {
public:
    /// In characters; the server refuses a longer one.
    static constexpr int MaxLength = 12;

    /// Keeps only digits, Latin letters and Hangul syllables.
    static std::string Clean(std::string_view typed);
    /// False, with a toast that says why, for an empty name or one with a forbidden word.
    static bool Check(std::string_view name);
};

} // namespace wl
