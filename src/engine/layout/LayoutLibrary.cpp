/*
 * Loads layouts into one deque and indexes them by scene and by prefab name. Load gives all files
 * to a TemplateExpander before it expands anything, so a template may be used in a file that comes
 * before its own. The expander lasts for one call: a later Load adds layouts but cannot use the
 * templates or constants of an earlier one.
 */
#include "engine/layout/LayoutLibrary.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/layout/TemplateExpander.h"
#include "engine/scene/Engine.h"

namespace wl {
namespace {

// Absent and empty look the same to the caller. The attribute is removed because one that stays
// and is read by nobody is an error.
std::string TakeAttribute(Blueprint& element, std::string_view name)
{
    const auto found = std::ranges::find(element._Attributes, name, &LayoutAttribute::_Name);
    if (found == element._Attributes.end())
        return {};
    std::string value = std::move(found->_Value);
    element._Attributes.erase(found);
    return value;
}

} // namespace

void LayoutLibrary::Load(const std::filesystem::path& folder)
{
    std::vector<LayoutFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".xml")
            files.push_back({entry.path().lexically_relative(folder.parent_path()), ReadFile(entry.path())});
    // The order of directory iteration is unspecified, and OfScene gives layouts in the order they
    // were loaded.
    std::ranges::sort(files, {}, &LayoutFile::_Name);
    Load(files);
}

void LayoutLibrary::Load(const std::vector<LayoutFile>& files)
{
    TemplateExpander expander;
    for (const LayoutFile& file : files)
        expander.Read(file._Name, file._Xml);

    for (Blueprint& expanded : expander.Expand()) {
        // Both maps point into the deque, whose elements stay in place when more are appended;
        // those of a vector could move.
        Blueprint& layout = _Layouts.emplace_back(std::move(expanded));
        std::vector<std::string> scenes;
        ParseValue(TakeAttribute(layout, "scene"), scenes);
        const std::string prefab = TakeAttribute(layout, "prefab");
        if (scenes.empty() && prefab.empty())
            Attributes(layout).Fail("a layout needs a scene or a prefab name");
        if (!prefab.empty() && !_Prefabs.emplace(prefab, &layout).second)
            Attributes(layout).Fail("there is a prefab " + prefab + " already");
        for (const std::string& scene : scenes)
            _Scenes[scene].push_back(&layout);
        layout.Prepare();
    }
}

std::vector<const Blueprint*> LayoutLibrary::OfScene(std::string_view scene) const
{
    const auto found = _Scenes.find(scene);
    return found == _Scenes.end() ? std::vector<const Blueprint*>() : found->second;
}

const Blueprint* LayoutLibrary::FindPrefab(std::string_view name) const
{
    const auto found = _Prefabs.find(name);
    return found == _Prefabs.end() ? nullptr : found->second;
}

Node& Instantiate(std::string_view prefab, Node& parent)
{
    const Blueprint* layout = Engine::Current().Layouts().FindPrefab(prefab);
    if (!layout)
        throw Error("There is no prefab {}", prefab);
    return layout->Instantiate(parent);
}

} // namespace wl
