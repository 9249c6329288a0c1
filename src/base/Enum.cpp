/*
 * Turns the text of an enumeration's declaration into a list of names and values, and searches
 * that list from its start in both directions. The names are views into the text, which therefore
 * has to outlive the EnumNames.
 */
#include "base/Enum.h"

#include "base/Log.h"

#include <algorithm>

namespace wl {
namespace {

std::string_view Trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

EnumNames::EnumNames(std::string_view type, std::string_view declaration) : _Type(type)
{
    // The value of the next member without "=": "A, B = 10, C" gives 0, 10 and 11.
    int next = 0;
    while (!Trimmed(declaration).empty()) {
        const std::string_view entry = declaration.substr(0, declaration.find(','));
        // The last entry has no comma after it, so the step is capped.
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));
        const size_t equals = entry.find('=');
        if (equals != std::string_view::npos)
            next = std::stoi(std::string(entry.substr(equals + 1)));
        _Members.push_back({Trimmed(entry.substr(0, equals)), next++});
    }
}

std::string_view EnumNames::Name(int value) const
{
    const auto member = std::ranges::find(_Members, value, &Member::_Value);
    if (member == _Members.end())
        throw Error("{} has no member {}", _Type, value);
    return member->_Name;
}

std::optional<int> EnumNames::Value(std::string_view name) const
{
    const auto member = std::ranges::find(_Members, name, &Member::_Name);
    return member == _Members.end() ? std::nullopt : std::optional(member->_Value);
}

} // namespace wl
