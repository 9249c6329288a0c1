#include "model/online/WireRow.h"

#include "base/Log.h"

namespace wl {

std::string WireValue::Text() const
{
    if (const auto* text = std::get_if<std::string>(&_Value))
        return *text;
    if (const auto* truth = std::get_if<bool>(&_Value))
        return *truth ? "1" : "0";
    if (const auto* whole = std::get_if<std::int64_t>(&_Value))
        return std::to_string(*whole);
    const double number = std::get<double>(_Value);
    return number == std::trunc(number) ? fmt::format("{:.0f}", number) : fmt::format("{}", number);
}

std::string WireRow::Text(std::string_view column) const
{
    const auto found = _Columns.find(column);
    if (found == _Columns.end())
        throw Error("the column {} is missing", column);
    return found->second.Text();
}

void WireRow::Refuse(std::string_view column, std::string_view expected) const
{
    throw Error("the column {} holds \"{}\", which is not {}", column, Text(column), expected);
}

std::string Numbered(std::string_view column, int number)
{
    return fmt::format("{}{}", column, number);
}

} // namespace wl
