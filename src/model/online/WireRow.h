// A row on its way to or from the game server: named columns that hold a number, a truth value or a text. Reading is
// loose, as the wire is: 5, 5.0 and "5" are the same whole number. A missing or unreadable column throws.
#pragma once

#include "base/Enum.h"
#include "base/Json.h"
#include "base/Log.h"

namespace wl {

/// The server has sent something unreadable: a fault from outside, and so no more than a warning.
class BadAnswer : public Error {
public:
    using Error::Error;
};

/// Any number, truth value or text; an enumerator travels as its name.
struct WireValue {
    template <std::convertible_to<Json> T>
    WireValue(const T& value) : _Json(value)
    {
    }
    template <NamedEnum E>
    WireValue(E value) : _Json(NameOf(value))
    {
    }

    Json _Json;
};

class WireRow {
public:
    WireRow() = default;
    WireRow(std::initializer_list<std::pair<std::string, WireValue>> columns);
    static WireRow FromJson(Json object);

    void Set(std::string_view column, const WireValue& value) { _Json.Set(column, value._Json); }
    bool Has(std::string_view column) const { return _Json.Has(column); }
    const Json& GetJson() const { return _Json; }
    Json TakeJson() && { return std::move(_Json); }

    std::string Text(std::string_view column) const;
    int Int(std::string_view column) const;
    std::int64_t Long(std::string_view column) const;
    float Float(std::string_view column) const { return static_cast<float>(Double(column)); }
    double Double(std::string_view column) const;

    /// By type, which may also be an enumeration: `row.Get<Stat>("AccumulateKey")`.
    template <class T>
    T Get(std::string_view column) const
    {
        if constexpr (NamedEnum<T>)
            return Require(ParseEnum<T>(Text(column)), column);
        else if constexpr (std::same_as<T, std::string>)
            return Text(column);
        else if constexpr (std::same_as<T, int>)
            return Int(column);
        else if constexpr (std::same_as<T, std::int64_t>)
            return Long(column);
        else
            return static_cast<T>(Double(column));
    }

private:
    template <class T>
    T Require(const std::optional<T>& value, std::string_view column) const
    {
        if (!value)
            Refuse(column);
        return *value;
    }
    [[noreturn]] void Refuse(std::string_view column) const;

    Json _Json = Json::Object();
};

/// The name of a column of a numbered run: `Numbered("Slot", 2)` is "Slot2".
std::string Numbered(std::string_view column, int number);

} // namespace wl
