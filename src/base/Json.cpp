/*
 * Reads JSON text into Json values, writes it back, and converts and compares those values.
 * Parsing runs as a pair: JsonReader checks the text and calls JsonBuilder for each piece, and the
 * builder keeps a stack of open containers, so that a finished value goes into the one below it or
 * becomes the root. A step that returns false ends the whole read. Write goes the other way by
 * recursion, whose depth for a parsed value is bounded by MaxDepth. The accessors convert between
 * texts, numbers and truth values instead of throwing, and a missing member or item reads as null.
 */
#include "base/Json.h"

#include "base/Format.h"
#include "base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <strings.h>
#include <unordered_map>

namespace wl {

/// Builds a value as the reader reads it, in time that grows with the text alone: a repeated key is looked up in an
/// index once its object is large. As in a parsed document, the last value of a repeated key counts, in the place of
/// its first.
class JsonBuilder {
public:
    explicit JsonBuilder(std::size_t maxDepth) : _MaxDepth(maxDepth) {}

    // Holds a value only once the outermost value is complete; call it after a successful read.
    std::optional<Json> Take() { return std::move(_Root); }

    bool NullValue() { return Put(Json()); }
    bool Boolean(bool value) { return Put(value); }
    bool Integer(std::int64_t value) { return Put(value); }
    bool Unsigned(std::uint64_t value)
    {
        // Json stores whole numbers signed, so 9223372036854775808 and above become the nearest
        // double.
        constexpr auto LargestInteger = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return Put(value > LargestInteger ? Json(static_cast<double>(value)) : Json(static_cast<std::int64_t>(value)));
    }
    bool Float(double value) { return Put(value); }
    // Takes the reader's buffer by move, which the reader clears before it fills it again.
    bool Text(std::string& value) { return Put(std::move(value)); }

    bool StartObject() { return Open(Json::MemberList()); }
    bool EndObject() { return Close(); }
    bool StartArray() { return Open(Json::ItemList()); }
    bool EndArray() { return Close(); }

    // Finds or makes the member of that name and notes its position, at which Put stores the value
    // that comes next. It may be called only between StartObject and EndObject, since it expects
    // an object on top of the stack.
    bool Key(std::string& name)
    {
        Level& level = _Levels.back();
        auto& members = std::get<Json::MemberList>(level._Value._Value);
        // Up to 16 members a plain search serves; the next key enters them all into the index,
        // which later keys then extend.
        if (members.size() >= IndexedSize && level._Index.empty())
            for (std::size_t at = 0; at < members.size(); ++at)
                level._Index.emplace(members[at].first, at);
        std::optional<std::size_t> known;
        if (level._Index.empty()) {
            const auto found = std::ranges::find(members, name, &Json::Member::first);
            if (found != members.end())
                known = static_cast<std::size_t>(found - members.begin());
        } else if (const auto found = level._Index.find(name); found != level._Index.end()) {
            known = found->second;
        }
        if (!known) {
            known = members.size();
            // The index copies the name, so this comes before the name is moved into the member.
            if (!level._Index.empty())
                level._Index.emplace(name, *known);
            // Room for what most objects hold at once, rather than growing through one and two: an object of three
            // or four members ends as large either way.
            if (members.empty())
                members.reserve(FirstRoom);
            members.emplace_back(std::move(name), Json());
        }
        level._Pending = *known;
        return true;
    }

private:
    static constexpr std::size_t IndexedSize = 16;
    static constexpr std::size_t FirstRoom = 4;

    struct Level {
        Json _Value;
        std::unordered_map<std::string, std::size_t> _Index;
        std::size_t _Pending = 0;
    };

    template <class Container>
    bool Open(Container empty)
    {
        // With a limit of 64, a 65th nested container is refused, which fails the read.
        if (_Levels.size() >= _MaxDepth)
            return false;
        _Levels.emplace_back();
        // Set at once, since Key and Put tell arrays from objects by the variant's content.
        _Levels.back()._Value._Value = std::move(empty);
        return true;
    }

    bool Close()
    {
        // Moved out before pop_back destroys the level, so that Put then sees the parent on top.
        Json value = std::move(_Levels.back()._Value);
        _Levels.pop_back();
        return Put(std::move(value));
    }

    bool Put(Json value)
    {
        if (_Levels.empty()) {
            _Root = std::move(value);
            return true;
        }
        Json& parent = _Levels.back()._Value;
        if (auto* items = std::get_if<Json::ItemList>(&parent._Value))
            items->push_back(std::move(value));
        else
            std::get<Json::MemberList>(parent._Value)[_Levels.back()._Pending].second = std::move(value);
        return true;
    }

    std::size_t _MaxDepth;
    std::vector<Level> _Levels;
    std::optional<Json> _Root;
};

namespace {

using Document = nlohmann::ordered_json;

/// Values are copied and destroyed recursively, so a peer must not choose the depth.
constexpr int MaxDepth = 64;
// The first double past the 64-bit range; the largest integer itself, one less, has no double of
// its own.
constexpr double TwoToThe63 = 9223372036854775808.0;

// What the subscript operators refer to when there is nothing to find.
const Json Null;

/// JSON has no NaN and no infinity.
double Finite(double number)
{
    constexpr double Largest = std::numeric_limits<double>::max();
    return std::isnan(number) ? 0.0 : std::clamp(number, -Largest, Largest);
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
    // An empty list still makes an object, not null.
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

namespace {

constexpr int Compact = -1;
/// As many as the document's writer has room for.
constexpr std::size_t DoubleDigits = 64;

std::string DumpDocument(const Document& document)
{
    // Invalid UTF-8 becomes the replacement character instead of an exception, and other non-ASCII
    // text stays unescaped.
    return document.dump(Compact, ' ', /*ensure_ascii=*/false, Document::error_handler_t::replace);
}

/// The bytes that follow a lead byte of UTF-8, and the range of the first of them, which rules out long forms,
/// surrogates and what lies past the last code point.
struct Sequence {
    int _Following;
    unsigned char _Low = 0x80, _High = 0xBF;
};

std::optional<Sequence> SequenceOf(unsigned char lead)
{
    // Bytes that may not lead are left to the end: 80 to BF only follow, C0 and C1 would be long
    // forms, and F5 and above lie past the last code point.
    if (lead >= 0xC2 && lead <= 0xDF)
        return Sequence{1};
    if (lead == 0xE0)
        return Sequence{2, 0xA0};
    // Has to precede the range E1 to EF, which holds ED too and would let the surrogates from ED
    // A0 80 through.
    if (lead == 0xED)
        return Sequence{2, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return Sequence{2};
    if (lead == 0xF0)
        return Sequence{3, 0x90};
    if (lead == 0xF4)
        return Sequence{3, 0x80, 0x8F};
    if (lead >= 0xF1 && lead <= 0xF3)
        return Sequence{3};
    return std::nullopt;
}

/// Whether the text stands between quotes as it is: valid UTF-8 with nothing to escape, as nearly every text is.
bool IsPlain(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == '"' || byte == '\\')
                return false;
            continue;
        }
        const std::optional<Sequence> sequence = SequenceOf(byte);
        // The last byte of the sequence stands at i + _Following, which must still lie inside the
        // text.
        if (!sequence || i + sequence->_Following >= text.size())
            return false;
        for (int next = 1; next <= sequence->_Following; ++next) {
            const auto following = static_cast<unsigned char>(text[i + next]);
            const bool first = next == 1;
            if (following < (first ? sequence->_Low : 0x80) || following > (first ? sequence->_High : 0xBF))
                return false;
        }
        i += sequence->_Following;
    }
    return true;
}

/// Reads the text into the builder, strictly as the standard has it: a byte order mark may open it, strings are valid
/// UTF-8 with escaped surrogates in pairs, and nothing but white space follows the value. It keeps its own stack of
/// what is open, so no depth of nesting can exhaust the thread's. A string's run of plain bytes is copied at once,
/// which makes most of the text a scan.
class JsonReader {
public:
    JsonReader(std::string_view text, JsonBuilder& builder)
        : _At(text.data()), _End(text.data() + text.size()), _Builder(builder)
    {
    }

    // Each turn of the outer loop reads one value or opens one container; the inner loop then
    // handles the commas and ends that follow a value. For [1,{"a":2}] the comma after 1 leads
    // back to the outer loop, and after 2 the inner loop closes the object and then the array
    // without leaving.
    bool Read()
    {
        if (!SkipOrderMark())
            return false;
        std::vector<bool> inObject; // for each that is open, whether it is an object rather than an array
        for (;;) {
            SkipSpace();
            if (_At == _End)
                return false;
            const char opening = *_At;
            if (opening == '{' || opening == '[') {
                ++_At;
                const bool object = opening == '{';
                if (!(object ? _Builder.StartObject() : _Builder.StartArray()))
                    return false;
                SkipSpace();
                // An empty container is settled here, because the outer loop demands a value: "[]"
                // is accepted, while "[1,]" fails at the bracket.
                if (_At != _End && *_At == (object ? '}' : ']')) {
                    ++_At;
                    if (!(object ? _Builder.EndObject() : _Builder.EndArray()))
                        return false;
                } else {
                    inObject.push_back(object);
                    if (object && !ReadKey())
                        return false;
                    continue;
                }
            } else if (!ReadScalar()) {
                return false;
            }
            // After a value: the next one of what is open, or its end.
            for (;;) {
                SkipSpace();
                // A NUL byte ends the text, as it has always done here for a text from C.
                if (inObject.empty())
                    return _At == _End || *_At == '\0';
                if (_At == _End)
                    return false;
                const bool object = inObject.back();
                if (*_At == ',') {
                    ++_At;
                    if (object && !ReadKey())
                        return false;
                    break;
                }
                // The end must match what was opened last, so "[1}" fails.
                if (*_At != (object ? '}' : ']'))
                    return false;
                ++_At;
                if (!(object ? _Builder.EndObject() : _Builder.EndArray()))
                    return false;
                // The closed container is itself a value, so the inner loop goes on with its
                // parent.
                inObject.pop_back();
            }
        }
    }

private:
    bool SkipOrderMark()
    {
        constexpr std::string_view OrderMark = "\xEF\xBB\xBF";
        if (_At == _End || *_At != OrderMark[0])
            return true;
        // A text that starts with the first byte of the mark has to hold all of it.
        if (std::string_view(_At, _End).substr(0, OrderMark.size()) != OrderMark)
            return false;
        _At += OrderMark.size();
        return true;
    }

    void SkipSpace()
    {
        while (_At != _End && (*_At == ' ' || *_At == '\n' || *_At == '\r' || *_At == '\t'))
            ++_At;
    }

    bool ReadKey()
    {
        SkipSpace();
        // ReadText expects to stand on the quote, hence the order of the tests. Key takes _Text
        // over before the member's value needs the buffer.
        if (_At == _End || *_At != '"' || !ReadText() || !_Builder.Key(_Text))
            return false;
        SkipSpace();
        if (_At == _End || *_At != ':')
            return false;
        ++_At;
        return true;
    }

    // The first character decides. The caller has made sure that there is one, and whatever is
    // none of these fails in ReadNumber.
    bool ReadScalar()
    {
        switch (*_At) {
        case '"': return ReadText() && _Builder.Text(_Text);
        case 't': return ReadWord("true") && _Builder.Boolean(true);
        case 'f': return ReadWord("false") && _Builder.Boolean(false);
        case 'n': return ReadWord("null") && _Builder.NullValue();
        default: return ReadNumber();
        }
    }

    bool ReadWord(std::string_view word)
    {
        // substr shortens itself at the end of the text, so a cut-off word compares unequal. What
        // follows the word is checked by the caller: "truex" fails there.
        if (std::string_view(_At, _End).substr(0, word.size()) != word)
            return false;
        _At += word.size();
        return true;
    }

    static bool IsDigit(char character) { return character >= '0' && character <= '9'; }

    /// Digits, one at least.
    bool SkipDigits()
    {
        const char* first = _At;
        while (_At != _End && IsDigit(*_At))
            ++_At;
        return _At != first;
    }

    /// A whole number that a 64-bit integer holds is kept whole, as is one of up to 64 bits without a sign; any other
    /// is the nearest double, and one past the largest is refused.
    bool ReadNumber()
    {
        const char* first = _At;
        const bool negative = *_At == '-';
        if (negative)
            ++_At;
        if (_At == _End || !IsDigit(*_At))
            return false;
        // A leading zero stands alone: of "012" only the 0 is taken, and the 1 then fails as what
        // follows a value.
        if (*_At == '0')
            ++_At;
        else
            SkipDigits();
        bool whole = true;
        if (_At != _End && *_At == '.') {
            ++_At;
            // A point or an exponent makes a double even of 1.0 or 1e2.
            whole = false;
            if (!SkipDigits())
                return false;
        }
        if (_At != _End && (*_At == 'e' || *_At == 'E')) {
            ++_At;
            whole = false;
            if (_At != _End && (*_At == '+' || *_At == '-'))
                ++_At;
            if (!SkipDigits())
                return false;
        }
        if (whole) {
            // 18446744073709551615 overflows the signed attempt and fits the unsigned one;
            // -9223372036854775809 fits neither and goes on to the double.
            std::int64_t integer = 0;
            if (const auto [end, error] = std::from_chars(first, _At, integer); error == std::errc() && end == _At)
                return _Builder.Integer(integer);
            std::uint64_t positive = 0;
            if (!negative)
                if (const auto [end, error] = std::from_chars(first, _At, positive); error == std::errc() && end == _At)
                    return _Builder.Unsigned(positive);
        }
        double number = 0;
        const auto [end, error] = std::from_chars(first, _At, number);
        // from_chars reports both cases alike; strtod tells them apart, giving 0 for 1e-400 and
        // infinity for 1e400, which the last test refuses.
        if (error == std::errc::result_out_of_range) // too large, or so small that it is nought
            number = std::strtod(std::string(first, _At).c_str(), nullptr);
        else if (error != std::errc() || end != _At)
            return false;
        return std::isfinite(number) && _Builder.Float(number);
    }

    static std::optional<unsigned> HexDigit(char character)
    {
        constexpr unsigned Ten = 10;
        if (IsDigit(character))
            return static_cast<unsigned>(character - '0');
        if (character >= 'a' && character <= 'f')
            return static_cast<unsigned>(character - 'a') + Ten;
        if (character >= 'A' && character <= 'F')
            return static_cast<unsigned>(character - 'A') + Ten;
        return std::nullopt;
    }

    /// The four hexadecimal digits after a "\\u".
    std::optional<unsigned> ReadCodeUnit()
    {
        constexpr int Digits = 4;
        // Checked once for all four digits, so the loop can read without looking at _End.
        if (_End - _At < Digits)
            return std::nullopt;
        unsigned unit = 0;
        for (int digit = 0; digit < Digits; ++digit, ++_At) {
            const std::optional<unsigned> value = HexDigit(*_At);
            if (!value)
                return std::nullopt;
            unit = unit * 16 + *value;
        }
        return unit;
    }

    // Writes the code point as UTF-8, six bits to each following byte. 0xE9 becomes C3 A9: 0xC0
    // with the upper bits 3, then 0x80 with the lower bits 0x29.
    void AppendCodePoint(unsigned point)
    {
        constexpr unsigned OneByte = 0x80, TwoBytes = 0x800, ThreeBytes = 0x10000;
        const auto put = [this](unsigned byte) { _Text += static_cast<char>(byte); };
        if (point < OneByte) {
            put(point);
        } else if (point < TwoBytes) {
            put(0xC0 | (point >> 6));
            put(0x80 | (point & 0x3F));
        } else if (point < ThreeBytes) {
            put(0xE0 | (point >> 12));
            put(0x80 | ((point >> 6) & 0x3F));
            put(0x80 | (point & 0x3F));
        } else {
            put(0xF0 | (point >> 18));
            put(0x80 | ((point >> 12) & 0x3F));
            put(0x80 | ((point >> 6) & 0x3F));
            put(0x80 | (point & 0x3F));
        }
    }

    bool ReadEscape()
    {
        if (_At == _End)
            return false;
        const char escaped = *_At++;
        switch (escaped) {
        case '"':
        case '\\':
        case '/': _Text += escaped; return true;
        case 'b': _Text += '\b'; return true;
        case 'f': _Text += '\f'; return true;
        case 'n': _Text += '\n'; return true;
        case 'r': _Text += '\r'; return true;
        case 't': _Text += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        constexpr unsigned HighFirst = 0xD800, LowFirst = 0xDC00, LowLast = 0xDFFF, SurrogateBits = 10;
        const std::optional<unsigned> unit = ReadCodeUnit();
        // A low surrogate without a high one before it is no character.
        if (!unit || (*unit >= LowFirst && *unit <= LowLast))
            return false;
        if (*unit < HighFirst || *unit > LowLast) {
            AppendCodePoint(*unit);
            return true;
        }
        // A high surrogate, which the low one must follow at once.
        if (!ReadWord("\\u"))
            return false;
        const std::optional<unsigned> low = ReadCodeUnit();
        if (!low || *low < LowFirst || *low > LowLast)
            return false;
        // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        AppendCodePoint(0x10000 + ((*unit - HighFirst) << SurrogateBits) + (*low - LowFirst));
        return true;
    }

    /// From the opening quote to the closing one, into `_Text`.
    bool ReadText()
    {
        ++_At;
        _Text.clear();
        for (;;) {
            const char* run = _At;
            while (_At != _End) {
                const auto byte = static_cast<unsigned char>(*_At);
                if (byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\')
                    break;
                ++_At;
            }
            _Text.append(run, _At);
            if (_At == _End)
                return false;
            const auto byte = static_cast<unsigned char>(*_At);
            if (byte == '"') {
                ++_At;
                return true;
            }
            if (byte == '\\') {
                ++_At;
                if (!ReadEscape())
                    return false;
                continue;
            }
            // A control byte gets here too and is refused, as SequenceOf has no entry for it.
            const std::optional<Sequence> sequence = SequenceOf(byte);
            if (!sequence || _End - _At <= sequence->_Following)
                return false;
            for (int next = 1; next <= sequence->_Following; ++next) {
                const auto following = static_cast<unsigned char>(_At[next]);
                const bool first = next == 1;
                if (following < (first ? sequence->_Low : 0x80) || following > (first ? sequence->_High : 0xBF))
                    return false;
            }
            _Text.append(_At, _At + 1 + sequence->_Following);
            _At += 1 + sequence->_Following;
        }
    }

    const char* _At;
    const char* _End;
    JsonBuilder& _Builder;
    // One buffer for keys and texts alike; its content holds until the next ReadText or until the
    // builder moves it away.
    std::string _Text;
};

void WriteText(std::string_view text, std::string& out)
{
    if (!IsPlain(text)) {
        out += DumpDocument(Document(text));
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

/// Writes the text that the document of the value would give, without making the document.
void Write(const Json& value, std::string& out)
{
    if (value.IsObject()) {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.Members()) {
            // exchange yields true only the first time, so a comma stands before each later
            // member.
            if (!std::exchange(first, false))
                out += ',';
            WriteText(key, out);
            out += ':';
            Write(member, out);
        }
        out += '}';
    } else if (value.IsArray()) {
        out += '[';
        bool first = true;
        for (const Json& item : value) {
            if (!std::exchange(first, false))
                out += ',';
            Write(item, out);
        }
        out += ']';
    } else if (value.IsInteger()) {
        // Of a row's many numbers, each would otherwise be a string of its own.
        std::array<char, std::numeric_limits<std::int64_t>::digits10 + 3> digits{};
        // The array has 21 characters and the lowest integer, the longest to write, needs 20 with
        // its sign, so to_chars cannot run out of room.
        out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value.AsLong()).ptr);
    } else if (const std::string* text = value.TryText()) {
        WriteText(*text, out);
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else if (value.IsNumber()) {
        // The digits that the document's writer gives, from the routine that it writes them with.
        std::array<char, DoubleDigits> digits{};
        out.append(digits.data(),
                   nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), Finite(value.AsDouble())));
    } else {
        out += "null";
    }
}

} // namespace

std::optional<Json> Json::TryParse(std::string_view text)
{
    JsonBuilder builder(MaxDepth);
    if (!JsonReader(text, builder).Read())
        return std::nullopt;
    return builder.Take();
}

std::string Json::Dump() const
{
    std::string out;
    Write(*this, out);
    return out;
}

// A whole double up to 9007199254740992 appears without a point, so 5.0 gives "5". Null, arrays
// and objects give an empty text.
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
    // Values outside the range stop at its ends: 3000000000 gives 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(AsLong(), Limits::min(), Limits::max()));
}

std::int64_t Json::AsLong() const
{
    // First, because a detour through double would round integers past 9007199254740992.
    if (const auto whole = TryLong())
        return *whole;
    const double number = AsDouble();
    // Casting a double outside the range is undefined, so only this range is cast, dropping the
    // fraction: 2.7 gives 2. Beyond it the result stops at the nearest limit.
    if (std::abs(number) < TwoToThe63)
        return static_cast<std::int64_t>(number);
    using Limits = std::numeric_limits<std::int64_t>;
    return std::isnan(number) ? 0 : number > 0 ? Limits::max() : Limits::min();
}

bool Json::AsBool() const
{
    const auto* text = std::get_if<std::string>(&_Value);
    // Letter case does not matter for the word; otherwise a value is true when AsDouble is not 0.
    return (text && strcasecmp(text->c_str(), "true") == 0) || AsDouble() != 0;
}

std::optional<int> Json::TryInt() const
{
    const auto whole = TryLong();
    // Unlike AsInt, which clamps, this gives nothing for 3000000000.
    if (!whole || !std::in_range<int>(*whole))
        return std::nullopt;
    return static_cast<int>(*whole);
}

std::optional<std::int64_t> Json::TryLong() const
{
    if (const auto* integer = std::get_if<std::int64_t>(&_Value))
        return *integer;
    // A text of digits is read as an integer before it is tried as a double, which keeps
    // 9007199254740993 exact. "1e3" fails here and becomes 1000 through TryDouble below.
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
    // Members is empty for what is neither, so a number or a text has size 0.
    return static_cast<int>(IsArray() ? Items().size() : Members().size());
}

// Searches from the start. The pointer aims into this value and lasts only until its members
// change.
const Json* Json::Find(std::string_view key) const
{
    const MemberList& members = Members();
    const auto found = std::ranges::find(members, key, &Member::first);
    return found == members.end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view key) const
{
    const Json* member = Find(key);
    // Reading through a missing member is thus allowed at any depth: value["a"]["b"] is null when
    // "a" is missing.
    return member ? *member : Null;
}

const Json& Json::operator[](int index) const
{
    const ItemList& items = Items();
    return index >= 0 && index < std::ssize(items) ? items[static_cast<std::size_t>(index)] : Null;
}

const Json::ItemList& Json::Items() const
{
    // A static, so that the reference stays valid and a loop over another kind of value runs zero
    // times.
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
    // Any other kind of value is discarded and becomes an empty object first.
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
    // As in Set, another kind of value is replaced, here by an empty array.
    auto& items = IsArray() ? std::get<ItemList>(_Value) : _Value.emplace<ItemList>();
    items.push_back(std::move(item));
    return *this;
}

void Json::Remove(std::string_view key)
{
    if (auto* members = std::get_if<MemberList>(&_Value))
        std::erase_if(*members, [key](const Member& member) { return member.first == key; });
}

// Settles the kinds from the outside in: null, arrays and objects equal only their own kind, while
// the remaining ones may match across kinds. The order matters, since AsString gives the same
// empty text for null, an array and an object.
bool Json::operator==(const Json& other) const
{
    if (IsNull() || other.IsNull())
        return IsNull() && other.IsNull();
    if (IsArray() || other.IsArray())
        return IsArray() && other.IsArray() && Items() == other.Items();
    if (IsObject() || other.IsObject()) {
        const auto inOther = [&other](const Member& m) { return other.Has(m.first) && other[m.first] == m.second; };
        // Order does not count for members. Equal sizes and each member found in the other
        // suffice, as keys do not repeat.
        return IsObject() && other.IsObject() && Size() == other.Size() && std::ranges::all_of(Members(), inOther);
    }
    if (!IsNumber() && !other.IsNumber())
        return AsString() == other.AsString();
    // At least one side is a number. Whole values are compared as integers, which keeps
    // 9007199254740992 and 9007199254740993 apart and makes 5 equal to "5".
    if (TryLong() && other.TryLong())
        return TryLong() == other.TryLong();
    // A text that is no number gives nothing here and so differs from the number.
    return TryDouble() == other.TryDouble();
}

} // namespace wl
