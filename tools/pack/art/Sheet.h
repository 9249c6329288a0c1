#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace wl::pack {

/// One SVG file of the art, with its pieces by id.
class Sheet {
public:
    /// Throws if the file is malformed or gives an id twice.
    explicit Sheet(std::filesystem::path file);

    const std::filesystem::path& File() const { return _File; }
    pugi::xml_node Root() const { return _Document.document_element(); }
    /// Null if the sheet has none of that name. Palettes have names of their own, apart from the pieces.
    pugi::xml_node FindPiece(const std::string& id) const;
    pugi::xml_node FindPalette(const std::string& id) const;
    const std::vector<pugi::xml_node>& Styles() const { return _Styles; }

    int LineOf(pugi::xml_node node) const;
    [[noreturn]] void Refuse(pugi::xml_node node, std::string_view message) const;

private:
    using Index = std::map<std::string, pugi::xml_node>;

    void IndexChildren(pugi::xml_node parent);

    std::filesystem::path _File;
    std::string _Text;
    pugi::xml_document _Document;
    Index _Pieces, _Palettes;
    std::vector<pugi::xml_node> _Styles;
};

} // namespace wl::pack
