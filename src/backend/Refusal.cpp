/*
 * Turns bad request members into refusals, and refusals into the error block that the game reads.
 * Each reader makes an optional of the value it wants, and the shared Require either unwraps it or
 * throws, naming the member and the kind expected.
 */
#include "backend/Refusal.h"

#include <fmt/core.h>

namespace wl::backend {

namespace {

/// The action code that sends the game back to its title. Others would have it go on as if all were well.
constexpr const char* RestartAction = "18";
// Counted in bytes, not characters: 100 characters of three bytes each make 300 and are refused.
constexpr std::size_t MaxTextBytes = 256;

template <typename T>
T Require(const std::optional<T>& value, std::string_view member, std::string_view kind)
{
    if (!value)
        throw Refusal::Malformed(fmt::format("\"{}\" must be {}", member, kind));
    return *value;
}

} // namespace

Json Refusal::ToJson() const
{
    return Json::Object({{"Post", RestartAction}, {"Code", _Code}, {"Param", what()}});
}

int RequireInt(const Json& object, std::string_view member)
{
    return Require(object[member].TryInt(), member, "a 32-bit whole number");
}

std::int64_t RequireLong(const Json& object, std::string_view member)
{
    return Require(object[member].TryLong(), member, "a whole number");
}

double RequireDouble(const Json& object, std::string_view member)
{
    return Require(object[member].TryDouble(), member, "a number");
}

std::string RequireText(const Json& object, std::string_view member)
{
    const Json& value = object[member];
    // Whole numbers are accepted as text too, so 42 reads as "42". A text that is too long gets
    // the same refusal as a missing one.
    const bool fits = (value.IsString() || value.IsInteger()) && value.AsString().size() <= MaxTextBytes;
    return Require(fits ? std::optional(value.AsString()) : std::nullopt, member, "a short text");
}

const Json& RequireArray(const Json& object, std::string_view member)
{
    const Json& value = object[member];
    // The optional holds a pointer, which spares a copy of the array. The reference returned is
    // therefore good only while the object lives unchanged.
    return *Require(value.IsArray() ? std::optional(&value) : std::nullopt, member, "an array");
}

} // namespace wl::backend
