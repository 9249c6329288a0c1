/// Enumerations whose members are spelled in tables, in layouts or on the wire.
///
///     WL_ENUM(ResetType, None, Day, Week)
///     WL_ENUM(Boss, Timing = 10, Slide = 15)
///
/// The macro stands at namespace scope and takes any number of members.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#define WL_ENUM(Type, ...)                                                                                             \
    enum class Type { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] inline const ::wl::EnumNames& NamesOf(Type)                                                       \
    {                                                                                                                  \
        static const ::wl::EnumNames names(#Type, #__VA_ARGS__);                                                       \
        return names;                                                                                                  \
    }

namespace wl {

/// The members of one enumeration, read from the text of its declaration.
class EnumNames {
public:
    struct Member {
        std::string_view _Name;
        int _Value;
    };

    EnumNames(std::string_view type, std::string_view declaration);

    std::string_view Type() const { return _Type; }
    const std::vector<Member>& Members() const { return _Members; }
    /// Throws when no member has the value.
    std::string_view Name(int value) const;
    std::optional<int> Value(std::string_view name) const;

private:
    std::string_view _Type;
    std::vector<Member> _Members;
};

template <class E>
concept NamedEnum = requires(E value)
{
    NamesOf(value);
};

template <NamedEnum E>
std::string_view NameOf(E value)
{
    return NamesOf(value).Name(static_cast<int>(value));
}

/// The member of exactly that name, if there is one.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const std::optional<int> value = NamesOf(E{}).Value(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in the order of the declaration.
template <NamedEnum E>
const std::vector<E>& AllOf()
{
    static const std::vector<E> all = [] {
        std::vector<E> members;
        for (const EnumNames::Member& member : NamesOf(E{}).Members())
            members.push_back(static_cast<E>(member._Value));
        return members;
    }();
    return all;
}

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value)
{
    return static_cast<int>(value);
}

} // namespace wl
