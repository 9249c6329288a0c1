/*
 * Loads one SVG file and indexes its elements by id in a single walk, so that a lookup never
 * searches the tree. The raw text is kept beside the parsed document, because a node knows only
 * its offset, and the text turns that into the line an error names.
 */
#include "pack/art/Sheet.h"

#include "pack/Files.h"
#include "pack/Job.h"

#include <fmt/core.h>

namespace wl::pack {

// `_Text` is read through the member `_File`, so `_File` must stay declared before it.
Sheet::Sheet(fs::path file) : _File(std::move(file)), _Text(ReadFile(_File))
{
    const pugi::xml_parse_result result = _Document.load_buffer(_Text.data(), _Text.size());
    if (!result)
        throw ContentError(_File, LineAt(_Text, result.offset), result.description());
    IndexChildren(Root());
}

void Sheet::IndexChildren(pugi::xml_node parent)
{
    for (const pugi::xml_node node : parent.children()) {
        const std::string_view tag = node.name();
        if (tag == "style")
            _Styles.push_back(node);
        const pugi::xml_attribute id = node.attribute("id");
        // A palette may share its id with a piece, but not with another palette.
        if (id && !(tag == "palette" ? _Palettes : _Pieces).emplace(id.value(), node).second)
            Refuse(node, fmt::format("the id \"{}\" is given twice", id.value()));
        IndexChildren(node);
    }
}

pugi::xml_node Sheet::FindPiece(const std::string& id) const
{
    return _Pieces.contains(id) ? _Pieces.at(id) : pugi::xml_node();
}

pugi::xml_node Sheet::FindPalette(const std::string& id) const
{
    return _Palettes.contains(id) ? _Palettes.at(id) : pugi::xml_node();
}

int Sheet::LineOf(pugi::xml_node node) const
{
    return LineAt(_Text, node.offset_debug());
}

void Sheet::Refuse(pugi::xml_node node, std::string_view message) const
{
    throw ContentError(_File, LineOf(node), message);
}

} // namespace wl::pack
