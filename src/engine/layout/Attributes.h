/// The attributes of a layout element, as its components read them. One that nobody reads is an error, so a
/// misspelling cannot pass.
#pragma once

#include "base/Enum.h"
#include "engine/Math.h"

#include <cstdint>
#include <span>
#include <string>

namespace wl {

class Blueprint;

struct LayoutAttribute {
    std::string _Name;
    std::string _Value;
};

/// Each is false for a text that is not a value of its kind. Numbers are parted by blanks; one number serves for both
/// sides of a vector; a whole number may be a sum, "500+10".
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Color& value);
bool ParseValue(std::string_view text, std::vector<std::string>& value);
bool ParseValue(std::string_view text, std::vector<float>& value);
bool ParseValue(std::string_view text, std::vector<Vec2>& value);
bool ParseValue(std::string_view text, std::vector<Color>& value);

template <NamedEnum E>
bool ParseValue(std::string_view text, E& value)
{
    const std::optional<E> parsed = ParseEnum<E>(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

template <class T>
bool ParseValue(std::string_view text, std::optional<T>& value)
{
    return ParseValue(text, value.emplace());
}

class Attributes {
public:
    explicit Attributes(const Blueprint& element, uint64_t read = 0) : _Element(element), _Read(read) {}

    /// Leaves the value as it is when the attribute is absent, and tells whether it was there.
    template <class T>
    bool Read(std::string_view name, T& value)
    {
        const std::string* text = Take(name);
        if (text && !ParseValue(*text, value))
            Fail("\"" + *text + "\" is no value for " + std::string(name));
        return text != nullptr;
    }

    template <class T>
    T Get(std::string_view name, T fallback = {})
    {
        Read(name, fallback);
        return fallback;
    }

    template <class T>
    T Require(std::string_view name)
    {
        T value{};
        if (!Read(name, value))
            Fail(std::string(name) + " is missing");
        return value;
    }

    /// Keeps the element's children from being built, for a component that makes them itself or reads them as data.
    /// They live as long as the engine.
    std::span<const Blueprint> TakeChildren();

    /// Throws an error that names the element's file and line.
    [[noreturn]] void Fail(const std::string& message) const;

private:
    friend class Blueprint;
    const std::string* Take(std::string_view name);
    void CheckAllRead() const;

    const Blueprint& _Element;
    uint64_t _Read; ///< A bit for each attribute.
    bool _ChildrenTaken = false;
};

} // namespace wl
