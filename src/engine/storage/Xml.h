/// Content written as XML, read into plain elements that remember where they stand, so that whatever is wrong with one
/// is reported with its file and line.
#pragma once

#include "engine/Math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wl {

/// The pieces of a text between its spaces.
std::vector<std::string_view> Words(std::string_view text);

struct XmlElement {
    std::string _Tag;
    std::vector<std::pair<std::string, std::string>> _Attributes;
    std::vector<XmlElement> _Children;
    std::string _Place; ///< "file:line".

    /// The root element. Both throw if the text is not well formed.
    static XmlElement Load(const std::filesystem::path& file);
    static XmlElement Parse(std::string_view text, std::string_view fileName);

    /// Throws an error that begins with the file and line.
    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails on another tag, or on an attribute that is not among the space-separated names.
    void Expect(std::string_view tag, std::string_view attributes) const;

    /// Null if the attribute is absent.
    const std::string* Find(std::string_view name) const;

    /// Each fails on a malformed value, and on an absent one where it takes no fallback.
    const std::string& Text(std::string_view name) const;
    std::string Text(std::string_view name, std::string_view fallback) const;
    float Number(std::string_view name) const;
    float Number(std::string_view name, float fallback) const;
    /// "x y", or one number for both.
    Vec2 Pair(std::string_view name, Vec2 fallback = {0, 0}) const;
    /// "true" or "false"; absent is false.
    bool Flag(std::string_view name) const;
    /// Space-separated "#RRGGBB" or "#RRGGBBAA"; absent is one white.
    std::vector<Color> Colors(std::string_view name) const;
};

} // namespace wl
