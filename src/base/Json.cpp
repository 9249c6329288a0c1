#include "base/Json.h"

#include "base/Format.h"
#include "base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <strings.h>

namespace wl {

/// Converts a parsed document. A friend, so that big objects are filled without a search for each key.
class JsonBuilder {
public:
    static Json From(const nlohmann::ordered_json& source)
    {
        if (source.is_object()) {
            Json::MemberList members;
            for (const auto& [key, value] : source.items())
                members.emplace_back(key, From(value));
            Json object;
            object._Value = std::move(members);
            return object;
        }
        if (source.is_array()) {
            Json array = Json::Array();
            for (const auto& item : source)
                array.Add(From(item));
            return array;
        }
        return FromPlain(source);
    }

private:
    static Json FromPlain(const nlohmann::ordered_json& source)
    {
        constexpr auto LargestInteger = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        if (source.is_number_float() || (source.is_number_unsigned() && source.get<std::uint64_t>() > LargestInteger))
            return source.get<double>();
        if (source.is_number())
            return source.get<std::int64_t>();
        if (source.is_boolean())
            return source.get<bool>();
        return source.is_string() ? Json(source.get<std::string>()) : Json();
    }
};

namespace {

using Document = nlohmann::ordered_json;

/// Values are copied and destroyed recursively, so a peer must not choose the depth.
constexpr int MaxDepth = 64;
constexpr double TwoToThe63 = 9223372036854775808.0;

const Json Null;

Document ToDocument(const Json& value)
{
    if (value.IsObject()) {
        Document object = Document::object();
        for (const auto& [key, member] : value.Members())
            object[key] = ToDocument(member);
        return object;
    }
    if (value.IsArray()) {
        Document array = Document::array();
        for (const Json& item : value)
            array.push_back(ToDocument(item));
        return array;
    }
    if (value.IsInteger())
        return value.AsLong();
    if (value.IsNumber()) {
        constexpr double Largest = std::numeric_limits<double>::max();
        const double number = value.AsDouble();
        return std::isnan(number) ? 0.0 : std::clamp(number, -Largest, Largest);
    }
    if (value.IsBool())
        return value.AsBool();
    return value.IsString() ? Document(value.AsString()) : Document();
}

} // namespace

Json Json::Array(std::initializer_list<Json> items)
{
    Json array;
    array._Value = ItemList(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members)
{
    Json object;
    object._Value = MemberList();
    for (const auto& [key, value] : members)
        object.Set(key, value);
    return object;
}

Json Json::Parse(std::string_view text)
{
    std::optional<Json> value = TryParse(text);
    if (!value)
        throw Error("a text of {} bytes is not valid JSON", text.size());
    return std::move(*value);
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        tooDeep = tooDeep || depth > MaxDepth;
        return !tooDeep;
    };
    const Document document = Document::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || document.is_discarded())
        return std::nullopt;
    return JsonBuilder::From(document);
}

std::string Json::Dump() const
{
    constexpr int Compact = -1;
    return ToDocument(*this).dump(Compact, ' ', /*ensure_ascii=*/false, Document::error_handler_t::replace);
}

std::string Json::AsString() const
{
    if (const auto* text = std::get_if<std::string>(&_Value))
        return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&_Value))
        return std::to_string(*integer);
    if (const auto* number = std::get_if<double>(&_Value))
        return ToExactText(*number);
    if (const auto* truth = std::get_if<bool>(&_Value))
        return *truth ? "true" : "false";
    return {};
}

int Json::AsInt() const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(AsLong(), Limits::min(), Limits::max()));
}

std::int64_t Json::AsLong() const
{
    if (const auto whole = TryLong())
        return *whole;
    const double number = AsDouble();
    if (std::abs(number) < TwoToThe63)
        return static_cast<std::int64_t>(number);
    using Limits = std::numeric_limits<std::int64_t>;
    return std::isnan(number) ? 0 : number > 0 ? Limits::max() : Limits::min();
}

bool Json::AsBool() const
{
    const auto* text = std::get_if<std::string>(&_Value);
    return (text && strcasecmp(text->c_str(), "true") == 0) || AsDouble() != 0;
}

std::optional<int> Json::TryInt() const
{
    const auto whole = TryLong();
    if (!whole || !std::in_range<int>(*whole))
        return std::nullopt;
    return static_cast<int>(*whole);
}

std::optional<std::int64_t> Json::TryLong() const
{
    if (const auto* integer = std::get_if<std::int64_t>(&_Value))
        return *integer;
    if (const auto* text = std::get_if<std::string>(&_Value))
        if (const auto integer = ParseLong(*text))
            return integer;
    const auto number = TryDouble();
    if (!number || *number != std::trunc(*number) || std::abs(*number) >= TwoToThe63)
        return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<double> Json::TryDouble() const
{
    if (const auto* number = std::get_if<double>(&_Value))
        return *number;
    if (const auto* integer = std::get_if<std::int64_t>(&_Value))
        return static_cast<double>(*integer);
    if (const auto* text = std::get_if<std::string>(&_Value))
        return ParseDouble(*text);
    if (const auto* truth = std::get_if<bool>(&_Value))
        return *truth ? 1 : 0;
    return std::nullopt;
}

int Json::Size() const
{
    return static_cast<int>(IsArray() ? Items().size() : Members().size());
}

const Json* Json::Find(std::string_view key) const
{
    const MemberList& members = Members();
    const auto found = std::ranges::find(members, key, &Member::first);
    return found == members.end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view key) const
{
    const Json* member = Find(key);
    return member ? *member : Null;
}

const Json& Json::operator[](int index) const
{
    const ItemList& items = Items();
    return index >= 0 && index < std::ssize(items) ? items[static_cast<std::size_t>(index)] : Null;
}

const Json::ItemList& Json::Items() const
{
    static const ItemList none;
    return IsArray() ? std::get<ItemList>(_Value) : none;
}

const Json::MemberList& Json::Members() const
{
    static const MemberList none;
    return IsObject() ? std::get<MemberList>(_Value) : none;
}

Json& Json::Set(std::string_view key, Json value)
{
    auto& members = IsObject() ? std::get<MemberList>(_Value) : _Value.emplace<MemberList>();
    const auto found = std::ranges::find(members, key, &Member::first);
    if (found == members.end())
        members.emplace_back(key, std::move(value));
    else
        found->second = std::move(value);
    return *this;
}

Json& Json::Add(Json item)
{
    auto& items = IsArray() ? std::get<ItemList>(_Value) : _Value.emplace<ItemList>();
    items.push_back(std::move(item));
    return *this;
}

void Json::Remove(std::string_view key)
{
    if (auto* members = std::get_if<MemberList>(&_Value))
        std::erase_if(*members, [key](const Member& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const
{
    if (IsNull() || other.IsNull())
        return IsNull() && other.IsNull();
    if (IsArray() || other.IsArray())
        return IsArray() && other.IsArray() && Items() == other.Items();
    if (IsObject() || other.IsObject()) {
        const auto inOther = [&other](const Member& m) { return other.Has(m.first) && other[m.first] == m.second; };
        return IsObject() && other.IsObject() && Size() == other.Size() && std::ranges::all_of(Members(), inOther);
    }
    if (!IsNumber() && !other.IsNumber())
        return AsString() == other.AsString();
    if (TryLong() && other.TryLong())
        return TryLong() == other.TryLong();
    return TryDouble() == other.TryDouble();
}

} // namespace wl
