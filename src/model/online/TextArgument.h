// Composite formatting of localised texts: "{0}" and "{1:N0}" stand for arguments, a doubled brace for one brace.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace wl {

/// One argument of a text: any number or text.
struct TextArgument {
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string_view> TextArgument(const T& value)
    {
        if constexpr (std::is_integral_v<T>)
            _Value = static_cast<std::int64_t>(value);
        else if constexpr (std::is_floating_point_v<T>)
            _Value = value;
        else
            _Value = std::string(value);
    }

    std::variant<std::int64_t, float, double, std::string> _Value;
};

/// A number takes the formats N, F and D with a digit count, and pictures such as "00", "0.##" and "#,##0". A lone
/// brace, and a placeholder that has no argument, stay as they are.
std::string FormatText(std::string_view pattern, std::span<const TextArgument> arguments);

} // namespace wl
