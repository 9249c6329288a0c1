/*
 * Reads rigs, effects and clips from XML into three maps keyed by name, and hands out references
 * into them. `Mount` sends each .xml file it finds to `Load`, which chooses the map by the root
 * tag and not by the folder. The maps are shared by the whole program and nothing here removes an
 * entry, so a name must be loaded before it is first looked up.
 */
#include "engine/animation/Animations.h"

#include "base/Log.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Effect.h"
#include "engine/animation/Rig.h"
#include "engine/storage/Xml.h"

namespace wl {
namespace {

template <class Item>
struct Shelf {
    struct Entry {
        Item _Item;
        std::string _Place;
    };

    std::string_view _Kind;
    std::map<std::string, Entry, std::less<>> _Entries = {};

    /// Reading a file again changes nothing, so whatever was handed out stays good.
    void Add(const std::string& name, Item item, const XmlElement& element)
    {
        // `try_emplace` keeps an entry that is already there, so the comparison below sees the
        // place of the first one: the same place means a repeated read, a different one a clash. A
        // map never moves its nodes, so references stay good as it grows.
        const Entry& entry = _Entries.try_emplace(name, Entry{std::move(item), element._Place}).first->second;
        if (entry._Place != element._Place)
            element.Fail(fmt::format("\"{}\" already stands at {}", name, entry._Place));
    }

    const Item& Get(std::string_view name) const
    {
        const auto found = _Entries.find(name);
        if (found == _Entries.end())
            throw Error("no {} \"{}\"", _Kind, name);
        return found->second._Item;
    }
};

Shelf<Rig> rigs{"rig"};
Shelf<Effect> effects{"effect"};
Shelf<Clip> clips{"clip"};

} // namespace

void Animations::Mount(const std::filesystem::path& root)
{
    // A missing folder is skipped, since the iterator would throw on it.
    for (std::string_view folder : Folders)
        if (std::filesystem::is_directory(root / folder))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
                if (entry.path().extension() == ".xml")
                    Load(entry.path());
}

void Animations::Load(const std::filesystem::path& file)
{
    const XmlElement root = XmlElement::Load(file);
    if (root._Tag == "Effects") {
        root.Expect("Effects", "group");
        // Group "Fire" and name "Spark" give the key "Fire/Spark".
        for (const XmlElement& element : root._Children)
            effects.Add(root.Text("group") + "/" + element.Text("name"), Effect(element), element);
    } else if (root._Tag == "Clips") {
        for (const XmlElement& element : root._Children)
            clips.Add(element.Text("name"), Clip(element), element);
    } else {
        // Any other root tag is taken for a rig. The name is the file's without folder or
        // extension, so equal file names in two subfolders clash.
        rigs.Add(file.stem(), Rig(file.stem(), root), root);
    }
}

const Rig& Animations::GetRig(std::string_view name)
{
    return rigs.Get(name);
}

const Effect& Animations::GetEffect(std::string_view name)
{
    return effects.Get(name);
}

const Clip& Animations::GetClip(std::string_view name)
{
    return clips.Get(name);
}

std::set<std::string> Animations::PictureNames()
{
    std::set<std::string> names;
    for (const auto& [name, entry] : rigs._Entries)
        names.merge(entry._Item.PictureNames());
    for (const auto& [name, entry] : effects._Entries)
        names.merge(entry._Item.PictureNames());
    return names;
}

} // namespace wl
