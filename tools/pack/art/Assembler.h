#pragma once

#include <pugixml.hpp>

#include <list>
#include <map>
#include <string>

namespace wl::pack {

class Sheet;

/// Gathers one picture into a document of its own. Each piece that it refers to is copied once for each set of
/// `$name` values under which it is used, so one piece can appear in several colours.
class Assembler {
public:
    Assembler(const Sheet& sheet, const std::list<Sheet>& shared);

    std::string Assemble(pugi::xml_node symbol);

private:
    using Values = std::map<std::string, std::string>;

    /// An element and the sheet that it stands in.
    struct Source {
        const Sheet* _Sheet = nullptr;
        pugi::xml_node _Node;

        [[noreturn]] void Refuse(std::string_view message) const;
    };
    using Finder = pugi::xml_node (Sheet::*)(const std::string&) const;

    Source Find(Finder finder, const std::string& id, const Source& user) const;
    Values OwnValues(const Source& source) const;
    Values DefaultValues() const;
    std::string Substitute(std::string text, const Source& source, const Values& values) const;

    void CopyAttributes(const Source& source, pugi::xml_node copy, const Values& values);
    void CopyChildren(const Source& source, pugi::xml_node copy, const Values& values);
    std::string Relink(std::string text, const Source& source, const Values& values);
    std::string Instantiate(const std::string& id, const Source& user, Values values);

    const Sheet& _Sheet;
    const std::list<Sheet>& _Shared;
    Values _Defaults;
    pugi::xml_node _Defs;
    std::map<std::pair<pugi::xml_node, Values>, std::string> _Instances;
};

} // namespace wl::pack
