/*
 * Parses XML with pugixml and copies it into elements that own their text, so nothing refers to
 * the parser's document afterwards. Parse turns the tree over depth first while one line counter
 * moves forward through the text, giving each element its place. The typed readers all go through
 * Find or Text, and report a bad value through Fail, which puts that place in front of the
 * message.
 */
#include "engine/storage/Xml.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"

#include <pugixml.hpp>

namespace wl {
namespace {

/// Turns offsets into places. They must be asked for in rising order, which is the order of a document's elements.
class LineCounter {
public:
    LineCounter(std::string_view text, std::string_view fileName) : _Text(text), _FileName(fileName) {}

    std::string PlaceOf(ptrdiff_t offset)
    {
        for (; _Offset < std::min(offset, std::ssize(_Text)); ++_Offset)
            _Line += _Text[_Offset] == '\n';
        return fmt::format("{}:{}", _FileName, _Line);
    }

private:
    std::string_view _Text;
    std::string_view _FileName;
    ptrdiff_t _Offset = 0;
    int _Line = 1;
};

XmlElement Convert(const pugi::xml_node& node, LineCounter& lines)
{
    XmlElement element;
    element._Tag = node.name();
    // Must be taken before the children are converted, as they move the counter past this element.
    element._Place = lines.PlaceOf(node.offset_debug());
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // pugixml lets a repeated name pass, and Find would only ever see the first.
        if (element.Find(attribute.name()))
            element.Fail(fmt::format("\"{}\" stands twice", attribute.name()));
        element._Attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element)
            element._Children.push_back(Convert(child, lines));
    return element;
}

// Unwraps a parsed value, or fails quoting the raw text. The attribute must be present, or the
// message would be that it is missing.
template <class T>
T Checked(const XmlElement& element, std::string_view name, const std::optional<T>& value, std::string_view expected)
{
    if (!value)
        element.Fail(fmt::format("{}=\"{}\" is not {}", name, element.Text(name), expected));
    return *value;
}

} // namespace

// The words are views into the text, which must outlive them. After a last word that touches the
// end, `end` is npos: substr cuts at the end of the text and the next search finds nothing, which
// ends the loop.
std::vector<std::string_view> Words(std::string_view text)
{
    constexpr std::string_view Spaces = " \t\r\n";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(Spaces); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(Spaces, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Spaces, end);
    }
    return words;
}

XmlElement XmlElement::Load(const std::filesystem::path& file)
{
    return Parse(ReadFile(file), file.string());
}

XmlElement XmlElement::Parse(std::string_view text, std::string_view fileName)
{
    LineCounter lines(text, fileName);
    pugi::xml_document document;
    // load_buffer parses a copy of its own, so the text stays as it was for the line counter.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw Error("{}: {}", lines.PlaceOf(result.offset), result.description());
    return Convert(document.document_element(), lines);
}

void XmlElement::Fail(std::string_view message) const
{
    throw Error("{}: <{}>: {}", _Place, _Tag, message);
}

// An empty list of names allows no attribute at all.
void XmlElement::Expect(std::string_view tag, std::string_view attributes) const
{
    if (_Tag != tag)
        Fail(fmt::format("expected <{}>", tag));
    const std::vector<std::string_view> known = Words(attributes);
    for (const auto& [name, value] : _Attributes)
        if (std::ranges::find(known, name) == known.end())
            Fail(fmt::format("unknown attribute \"{}\"", name));
}

const std::string* XmlElement::Find(std::string_view name) const
{
    for (const auto& [key, value] : _Attributes)
        if (key == name)
            return &value;
    return nullptr;
}

const std::string& XmlElement::Text(std::string_view name) const
{
    const std::string* text = Find(name);
    if (!text)
        Fail(fmt::format("\"{}\" is missing", name));
    return *text;
}

std::string XmlElement::Text(std::string_view name, std::string_view fallback) const
{
    const std::string* text = Find(name);
    return text ? *text : std::string(fallback);
}

float XmlElement::Number(std::string_view name) const
{
    return Checked(*this, name, ParseFloat(Text(name)), "a number");
}

// The fallback covers absence only; a malformed value still fails.
float XmlElement::Number(std::string_view name, float fallback) const
{
    return Find(name) ? Number(name) : fallback;
}

Vec2 XmlElement::Pair(std::string_view name, Vec2 fallback) const
{
    if (!Find(name))
        return fallback;
    const std::vector<std::string_view> words = Words(Text(name));
    const auto read = [&](size_t index) {
        // Tested before any indexing, so an empty attribute fails in read(0) instead of reaching
        // past the list. "4" reads index 0 twice and gives 4, 4; "4 8" gives 4, 8; three words
        // fail.
        const bool fits = words.size() == 1 || words.size() == 2;
        return Checked(*this, name, fits ? ParseFloat(words[index]) : std::nullopt, "one or two numbers");
    };
    return {read(0), read(words.size() - 1)};
}

bool XmlElement::Flag(std::string_view name) const
{
    const std::string text = Text(name, "false");
    if (text != "true" && text != "false")
        Fail(fmt::format("{}=\"{}\" is neither true nor false", name, text));
    return text == "true";
}

std::vector<Color> XmlElement::Colors(std::string_view name) const
{
    std::vector<Color> colors;
    if (const std::string* text = Find(name))
        for (std::string_view word : Words(*text))
            colors.push_back(Checked(*this, name, Color::Parse(word), "a list of colours"));
    // Holds for an attribute of nothing but spaces too, so the list has at least one colour for
    // the caller to take.
    if (colors.empty())
        colors.emplace_back();
    return colors;
}

} // namespace wl
