/*
 * Reads the attribute texts of a layout element as typed values. The `ParseValue` overloads return
 * false unless the whole text fits, and those for lists apply the single ones word by word. `Take`
 * marks what has been asked for, so that `CheckAllRead`, called after the last `Take`, can throw
 * for an attribute that nobody knows.
 */
#include "engine/layout/Attributes.h"

#include "base/Log.h"
#include "engine/layout/Blueprint.h"

#include <charconv>

namespace wl {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& value)
{
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // The number must reach the end of the text, so "12px" and an empty text fail.
    return result.ec == std::errc() && result.ptr == end;
}

// Any run of separators counts as one, so "1, 2" has two words. An empty text gives an empty list
// and succeeds. After a failure `values` holds the words up to the bad one.
template <class T>
bool ParseList(std::string_view text, std::vector<T>& values)
{
    constexpr std::string_view separators = " ,\n\t";
    values.clear();
    for (size_t start = 0; (start = text.find_first_not_of(separators, start)) != std::string_view::npos;) {
        const std::string_view word = text.substr(start, text.find_first_of(separators, start) - start);
        if (!ParseValue(word, values.emplace_back()))
            return false;
        start += word.size();
    }
    return true;
}

} // namespace

bool ParseValue(std::string_view text, std::string& value)
{
    value = text;
    return true;
}

bool ParseValue(std::string_view text, bool& value)
{
    value = text == "true";
    return value || text == "false";
}

// Takes sums as well. Splitting at the last sign makes them add up from the left: "10-3+2" is
// "10-3", which gives 7, and then 2 more, 9. A sign in front belongs to the number, as in "-4".
bool ParseValue(std::string_view text, int& value)
{
    const size_t sign = text.find_last_of("+-");
    if (sign == std::string_view::npos || sign == 0)
        return ParseNumber(text, value);
    int term = 0;
    if (!ParseValue(text.substr(0, sign), value) || !ParseNumber(text.substr(sign + 1), term))
        return false;
    value += text[sign] == '+' ? term : -term;
    return true;
}

bool ParseValue(std::string_view text, float& value)
{
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, Vec2& value)
{
    std::vector<float> numbers;
    if (!ParseList(text, numbers) || numbers.empty() || numbers.size() > 2)
        return false;
    // A single number serves for both axes: "2" is (2, 2).
    value = {numbers.front(), numbers.back()};
    return true;
}

bool ParseValue(std::string_view text, Color& value)
{
    // "#23204A/0.5" is that colour at half its strength.
    const size_t slash = text.find('/');
    const std::optional<Color> color = Color::Parse(text.substr(0, slash));
    value = color.value_or(value);
    // The part after the slash replaces the alpha. A colour that does not parse leaves `value` as
    // it was.
    return color && (slash == std::string_view::npos || ParseNumber(text.substr(slash + 1), value.a));
}

bool ParseValue(std::string_view text, std::vector<std::string>& value)
{
    return ParseList(text, value);
}

bool ParseValue(std::string_view text, std::vector<float>& value)
{
    return ParseList(text, value);
}

bool ParseValue(std::string_view text, std::vector<Color>& value)
{
    return ParseList(text, value);
}

bool ParseValue(std::string_view text, std::vector<Vec2>& value)
{
    // Read as one flat list and then paired, so "0 0, 5 3" is (0, 0) and (5, 3). An odd count
    // fails and leaves `value` alone.
    std::vector<float> numbers;
    if (!ParseList(text, numbers) || numbers.size() % 2 != 0)
        return false;
    value.clear();
    for (size_t i = 0; i < numbers.size(); i += 2)
        value.emplace_back(numbers[i], numbers[i + 1]);
    return true;
}

// Null if the attribute is absent. Bit i of `_Read` stands for attribute i. Of two with the same
// name only the first is marked, so `CheckAllRead` rejects the second.
const std::string* Attributes::Take(std::string_view name)
{
    const std::vector<LayoutAttribute>& all = _Element._Attributes;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i]._Name == name) {
            _Read |= uint64_t{1} << i;
            return &all[i]._Value;
        }
    }
    return nullptr;
}

void Attributes::CheckAllRead() const
{
    for (size_t i = 0; i < _Element._Attributes.size(); ++i)
        if (!(_Read >> i & 1))
            Fail("there is no attribute " + _Element._Attributes[i]._Name);
}

std::span<const Blueprint> Attributes::TakeChildren()
{
    _ChildrenTaken = true;
    return _Element._Children;
}

// Always throws, naming the element's source and tag.
void Attributes::Fail(const std::string& message) const
{
    throw Error("{}: <{}>: {}", _Element._Source, _Element._Tag, message);
}

} // namespace wl
