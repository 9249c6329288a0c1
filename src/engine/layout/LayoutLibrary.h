/// Every layout of the game, read once and kept with its templates expanded. docs/screens.md describes the format.
#pragma once

#include "engine/layout/Blueprint.h"

#include <deque>
#include <filesystem>
#include <map>

namespace wl {

struct LayoutFile {
    std::string _Name;
    std::string _Xml;
};

class LayoutLibrary {
public:
    /// Reads the .xml files below a folder. A malformed one is refused with its file and line.
    void Load(const std::filesystem::path& folder);
    /// The files share their templates and constants.
    void Load(const std::vector<LayoutFile>& files);

    /// The layouts that name this scene, in the order of their files.
    std::vector<const Blueprint*> OfScene(std::string_view scene) const;
    /// Null when there is none of that name.
    const Blueprint* FindPrefab(std::string_view name) const;
    const std::deque<Blueprint>& All() const { return _Layouts; }

private:
    std::deque<Blueprint> _Layouts;
    std::map<std::string, std::vector<const Blueprint*>, std::less<>> _Scenes;
    std::map<std::string, const Blueprint*, std::less<>> _Prefabs;
};

/// Builds the layout that has this `prefab` name under a parent. Throws when there is none.
Node& Instantiate(std::string_view prefab, Node& parent);

} // namespace wl
