/*
 * Turns one symbol of a sheet into an SVG text that stands alone. Assemble copies the symbol's
 * attributes and children into a new document; on the way the $names in attribute values are
 * replaced, and a link to an id makes Instantiate copy the linked piece into the defs element,
 * which can lead to further links. The values in force travel down as an argument, from element to
 * child and from user to piece. The map of instances lasts as long as the assembler while the defs
 * belong to one document, so each picture takes an Assembler of its own.
 */
#include "pack/art/Assembler.h"

#include "pack/Files.h"
#include "pack/art/Sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace wl::pack {
namespace {

constexpr std::string_view UrlStart = "url(#";
constexpr const char* DefaultPalette = "default";

bool IsNamePart(char c)
{
    // The cast is needed because isalnum is undefined for a negative char, which a byte of UTF-8
    // text can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value)
{
    // Appending alone would leave two attributes of the same name.
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

} // namespace

void Assembler::Source::Refuse(std::string_view message) const
{
    _Sheet->Refuse(_Node, message);
}

// The sheets are kept by reference and must outlive the assembler.
Assembler::Assembler(const Sheet& sheet, const std::list<Sheet>& shared) : _Sheet(sheet), _Shared(shared)
{
    _Defaults = DefaultValues();
}

std::string Assembler::Assemble(pugi::xml_node symbol)
{
    const Source source{&_Sheet, symbol};
    const Values values = OwnValues(source);

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    _Defs = root.append_child("defs");
    // Shared styles come first, so that at equal specificity a rule of the picture's own sheet
    // wins.
    for (const Sheet& sheet : _Shared)
        std::ranges::for_each(sheet.Styles(), [&](pugi::xml_node style) { _Defs.append_copy(style); });
    std::ranges::for_each(_Sheet.Styles(), [&](pugi::xml_node style) { _Defs.append_copy(style); });

    CopyAttributes({&_Sheet, _Sheet.Root()}, root, values);
    // Coming second, the symbol's attributes replace those of the sheet's root element.
    CopyAttributes(source, root, values);
    // Without a size of its own the picture fills the viewport that it is rendered into, and
    // "none" lets it stretch to that exactly, even where rounding up to whole pixels has changed
    // the proportions.
    root.remove_attribute("width");
    root.remove_attribute("height");
    SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    SetAttribute(root, "preserveAspectRatio", "none");
    CopyChildren(source, root, values);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

/// Looks in the user's own sheet, then in the picture's, then in the shared ones.
Assembler::Source Assembler::Find(Finder finder, const std::string& id, const Source& user) const
{
    for (const Sheet* sheet : {user._Sheet, &_Sheet}) {
        if (const pugi::xml_node node = (sheet->*finder)(id))
            return {sheet, node};
    }
    // No order decides between shared sheets: an id that stands in two of them is refused, though
    // only when neither sheet above has it.
    Source found;
    for (const Sheet& sheet : _Shared) {
        const pugi::xml_node node = (sheet.*finder)(id);
        if (node && found._Node)
            user.Refuse(
                fmt::format("\"{}\" is in both {} and {}", id, found._Sheet->File().string(), sheet.File().string()));
        if (node)
            found = {&sheet, node};
    }
    if (!found._Node)
        user.Refuse(fmt::format("nothing has the id \"{}\"", id));
    return found;
}

/// An element's `data-colors` hold over its palettes, and a later palette over an earlier one.
Assembler::Values Assembler::OwnValues(const Source& source) const
{
    Values values;
    for (const std::string& palette : Words(source._Node.attribute("data-palette").value())) {
        const Source found = Find(&Sheet::FindPalette, palette, source);
        if (found._Node == source._Node)
            source.Refuse("a palette cannot build on itself");
        for (const auto& [name, value] : OwnValues(found))
            values[name] = value;
    }
    for (const std::string& pair : Words(source._Node.attribute("data-colors").value())) {
        // Only the first colon separates, so a value may hold further ones.
        const std::size_t colon = pair.find(':');
        if (colon == std::string::npos)
            source.Refuse(fmt::format("\"{}\" in data-colors is not name:value", pair));
        values[pair.substr(0, colon)] = pair.substr(colon + 1);
    }
    return values;
}

Assembler::Values Assembler::DefaultValues() const
{
    Values values = OwnValues({&_Sheet, _Sheet.FindPalette(DefaultPalette)});
    // Here merge adds only missing names, so the sheet's own default palette holds over the shared
    // ones, and an earlier shared sheet over a later one.
    for (const Sheet& sheet : _Shared)
        values.merge(OwnValues({&sheet, sheet.FindPalette(DefaultPalette)}));
    return values;
}

/// Replaces `$name` and `${name}`. A value may itself name another.
std::string Assembler::Substitute(std::string text, const Source& source, const Values& values) const
{
    constexpr int MaxReplacements = 1000;
    int replacements = 0;
    // The search goes on from the same place, so a value just put in is searched too: with a = $b
    // and b = red, "$a" becomes "$b" and then "red". A value that leads back to itself would keep
    // this going for ever, hence the limit.
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        const bool braced = text[at + 1] == '{';
        const auto first = text.begin() + static_cast<std::ptrdiff_t>(at + 1 + braced);
        const std::string name(first, std::find_if_not(first, text.end(), IsNamePart));
        const Values& holder = values.contains(name) ? values : _Defaults;
        if (!holder.contains(name))
            source.Refuse(fmt::format("${} has no value in a picture of {}", name, _Sheet.File().filename().string()));
        if (++replacements > MaxReplacements)
            source.Refuse(fmt::format("${} is defined by itself", name));
        // For "${ink}" this takes out 1 + 3 + 2 = 6 characters.
        text.replace(at, 1 + name.size() + (braced ? 2 : 0), holder.at(name));
    }
    return text;
}

void Assembler::CopyAttributes(const Source& source, pugi::xml_node copy, const Values& values)
{
    for (const pugi::xml_attribute attribute : source._Node.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "id" || name.starts_with("data-"))
            continue;
        // Substitution must come before relinking, because a value may itself hold a url(#id).
        const std::string value = Substitute(attribute.value(), source, values);
        if (name != "href" && name != "xlink:href")
            SetAttribute(copy, attribute.name(), Relink(value, source, values));
        else if (value.starts_with('#'))
            SetAttribute(copy, "href", "#" + Instantiate(value.substr(1), source, values));
        else
            source.Refuse("href must be \"#id\"");
    }
}

void Assembler::CopyChildren(const Source& source, pugi::xml_node copy, const Values& values)
{
    for (const pugi::xml_node child : source._Node.children()) {
        const std::string_view tag = child.name();
        if (child.type() != pugi::node_element) {
            // Text is copied as it stands, so a $name in it is not replaced.
            copy.append_copy(child);
        } else if (tag != "defs" && tag != "palette") {
            const Source childSource{source._Sheet, child};
            Values childValues = OwnValues(childSource);
            // An element's own values are worked out with those around it, so "ink:$ink" passes on
            // the outer ink instead of defining ink by itself.
            for (auto& [name, value] : childValues)
                value = Substitute(value, childSource, values);
            // Names already present are kept here, so the element's own values hold over the
            // inherited ones.
            childValues.insert(values.begin(), values.end());
            const pugi::xml_node childCopy = copy.append_child(child.name());
            CopyAttributes(childSource, childCopy, childValues);
            CopyChildren(childSource, childCopy, childValues);
        }
    }
}

std::string Assembler::Relink(std::string text, const Source& source, const Values& values)
{
    for (std::size_t at = text.find(UrlStart); at != std::string::npos; at = text.find(UrlStart, at)) {
        // In "url(#glow)" the id starts at 5 and is 4 long; as the first instance it becomes
        // "url(#p0)". The next search starts at the new id, which holds no link.
        at += UrlStart.size();
        const std::size_t length = text.find(')', at) - at;
        text.replace(at, length, Instantiate(text.substr(at, length), source, values));
    }
    return text;
}

/// A piece's own values are only its defaults: those of its user hold over them.
std::string Assembler::Instantiate(const std::string& id, const Source& user, Values values)
{
    const Source piece = Find(&Sheet::FindPiece, id, user);
    values.merge(OwnValues(piece));
    // The id is entered before the piece is copied, so a piece that leads back to itself under the
    // same values finds its id here and the recursion ends. Ids are numbered by first use, so the
    // same picture gives the same text.
    const auto [instance, isNew] = _Instances.try_emplace({piece._Node, values}, fmt::format("p{}", _Instances.size()));
    if (isNew) {
        pugi::xml_node copy = _Defs.append_child(piece._Node.name());
        copy.append_attribute("id") = instance->second.c_str();
        CopyAttributes(piece, copy, values);
        CopyChildren(piece, copy, values);
    }
    return instance->second;
}

} // namespace wl::pack
