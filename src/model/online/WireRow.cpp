#include "model/online/WireRow.h"

namespace wl {

WireRow::WireRow(std::initializer_list<std::pair<std::string, WireValue>> columns)
{
    for (const auto& [column, value] : columns)
        Set(column, value);
}

WireRow WireRow::FromJson(Json object)
{
    WireRow row;
    row._Json = std::move(object);
    return row;
}

std::string WireRow::Text(std::string_view column) const
{
    const Json& value = _Json[column];
    // AsString is reached only by a single value; a list or a nested object is refused here
    // instead of passing for a text.
    if (value.IsNull() || value.IsArray() || value.IsObject())
        Refuse(column);
    return value.AsString();
}

int WireRow::Int(std::string_view column) const
{
    return Require(_Json[column].TryInt(), column);
}

std::int64_t WireRow::Long(std::string_view column) const
{
    return Require(_Json[column].TryLong(), column);
}

double WireRow::Double(std::string_view column) const
{
    return Require(_Json[column].TryDouble(), column);
}

void WireRow::Refuse(std::string_view column) const
{
    // Tells an absent column from one that is there but cannot be read, so that the warning shows
    // the value that came.
    if (!Has(column))
        throw BadAnswer("the column {} is missing", column);
    throw BadAnswer("the column {} holds the unreadable value {}", column, _Json[column].Dump());
}

std::string Numbered(std::string_view column, int number)
{
    return std::string(column) + std::to_string(number);
}

} // namespace wl
