#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace wl {

/// A JSON value that is read loosely: 5 and "5" are the same, and whatever is missing reads as null, 0 or "".
/// 64-bit integers and doubles survive Dump and Parse exactly, and objects keep the order of their keys.
///
///     Json body = Json::Object({{"Table", "T_Item"}, {"Keys", Json::Array({1, 2})}});
///     for (const Json& row : answer["Rows"])
///         Load(row["ID"].AsInt(), row["Value"].AsDouble());
class Json {
public:
    using Member = std::pair<std::string, Json>;
    using ItemList = std::vector<Json>;
    using MemberList = std::vector<Member>;

    Json() = default;
    template <std::same_as<bool> T>
    Json(T value) : _Value(value)
    {
    }
    template <std::integral T>
    requires(!std::same_as<T, bool>) Json(T value) : _Value(static_cast<std::int64_t>(value)) {}
    Json(double value) : _Value(value) {}
    Json(std::string text) : _Value(std::move(text)) {}
    Json(std::string_view text) : _Value(std::string(text)) {}
    Json(const char* text) : _Value(std::string(text)) {}

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    /// An array of the elements of any range.
    template <typename Range>
    static Json ArrayOf(const Range& range)
    {
        Json array = Array();
        for (const auto& item : range)
            array.Add(item);
        return array;
    }

    /// Throws an Error when the text is not JSON, or is nested absurdly deep.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact text. NaN is written as 0 and an infinity as the largest double, since JSON has neither.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_Value); }
    bool IsBool() const { return std::holds_alternative<bool>(_Value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_Value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_Value); }
    bool IsString() const { return std::holds_alternative<std::string>(_Value); }
    bool IsArray() const { return std::holds_alternative<ItemList>(_Value); }
    bool IsObject() const { return std::holds_alternative<MemberList>(_Value); }

    /// A text, a number's digits, "true" or "false"; empty for anything else.
    std::string AsString() const;
    /// The text itself, without a copy, or null for anything but a text.
    const std::string* TryText() const { return std::get_if<std::string>(&_Value); }
    /// Fractions are cut off and what is out of range is clamped.
    int AsInt() const;
    std::int64_t AsLong() const;
    double AsDouble() const { return TryDouble().value_or(0); }
    /// True for true, "true" in any letter case, and any number but 0.
    bool AsBool() const;

    /// Nothing unless the value is, or spells, a whole number in range.
    std::optional<int> TryInt() const;
    std::optional<std::int64_t> TryLong() const;
    /// Nothing unless the value is, or spells, a number. Truth values count as 1 and 0.
    std::optional<double> TryDouble() const;

    /// The number of an array's items or an object's members.
    int Size() const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;

    /// Empty when the value is of another kind.
    const ItemList& Items() const;
    const MemberList& Members() const;
    ItemList::const_iterator begin() const { return Items().begin(); }
    ItemList::const_iterator end() const { return Items().end(); }

    /// Adds or replaces a member; anything but an object becomes one first. Returns this object.
    Json& Set(std::string_view key, Json value);
    /// Appends an item; anything but an array becomes one first. Returns this array.
    Json& Add(Json item);
    void Remove(std::string_view key);

    /// Loose for plain values (5 == "5"); the order of an object's keys does not count.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    const Json* Find(std::string_view key) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, ItemList, MemberList> _Value;
};

} // namespace wl
