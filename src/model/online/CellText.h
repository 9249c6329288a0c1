// Strict conversion of the text of a table cell or a server column into a number, an enumerator or a text.
#pragma once

#include "base/Enum.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace wl {

/// Nothing unless the whole text is one finite value of the type. An enumerator is given by its name.
template <class T>
std::optional<T> ParseCell(std::string_view text)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_enum_v<T>) {
        return ParseEnum<T>(text);
    } else {
        T value{};
        const char* last = text.data() + text.size();
        const auto [end, fault] = std::from_chars(text.data(), last, value);
        if (fault != std::errc() || end != last || !std::isfinite(static_cast<double>(value)))
            return std::nullopt;
        return value;
    }
}

/// What a refusal says was expected.
template <class T>
constexpr std::string_view CellKind()
{
    return std::is_enum_v<T> ? "a known name" : std::is_integral_v<T> ? "a whole number" : "a number";
}

} // namespace wl
