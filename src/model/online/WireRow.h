// A row on its way to or from the game server: named columns that hold a number, a truth value or a text. Reading is
// loose, as the wire is: 5, 5.0 and "5" are the same whole number. A missing or unreadable column throws.
#pragma once

#include "model/online/CellText.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <variant>

namespace wl {

class WireValue {
public:
    using Variant = std::variant<bool, std::int64_t, double, std::string>;

    /// Any number, truth value or text; an enumerator travels as its name.
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_convertible_v<T, std::string_view>
    WireValue(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            _Value = value;
        else if constexpr (std::is_enum_v<T>)
            _Value = std::string(NameOf(value));
        else if constexpr (std::is_integral_v<T>)
            _Value = static_cast<std::int64_t>(value);
        else if constexpr (std::is_floating_point_v<T>)
            _Value = static_cast<double>(value);
        else
            _Value = std::string(value);
    }

    const Variant& Get() const { return _Value; }

    /// Loses nothing; a truth value gives 1 or 0, and a whole number has neither point nor exponent.
    std::string Text() const;

private:
    Variant _Value;
};

class WireRow {
public:
    using Columns = std::map<std::string, WireValue, std::less<>>;

    WireRow() = default;
    WireRow(std::initializer_list<Columns::value_type> columns) : _Columns(columns) {}

    void Set(std::string column, WireValue value) { _Columns.insert_or_assign(std::move(column), std::move(value)); }
    bool Has(std::string_view column) const { return _Columns.contains(column); }
    const Columns& GetColumns() const { return _Columns; }

    std::string Text(std::string_view column) const;
    int Int(std::string_view column) const { return Get<int>(column); }
    std::int64_t Long(std::string_view column) const { return Get<std::int64_t>(column); }
    float Float(std::string_view column) const { return static_cast<float>(Double(column)); }
    double Double(std::string_view column) const { return Get<double>(column); }

    /// A number, a text, or an enumerator by its name: `row.Get<Stat>("AccumulateKey")`.
    template <class T>
    T Get(std::string_view column) const
    {
        std::optional<T> value = ParseCell<T>(Text(column));
        if (!value)
            Refuse(column, CellKind<T>());
        return *std::move(value);
    }

private:
    [[noreturn]] void Refuse(std::string_view column, std::string_view expected) const;

    Columns _Columns;
};

/// The name of a column of a numbered run: `Numbered("Slot", 2)` is "Slot2".
std::string Numbered(std::string_view column, int number);

} // namespace wl
