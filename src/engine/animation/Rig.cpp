/*
 * Builds a rig from its XML element and answers lookups by name. The constructor takes the child
 * elements in file order and turns the names in them into indices at once, so bones must stand
 * above the slots that hang on them, and slots above the skins and swaps that refer to them. After
 * that the lists are only read: the getters find by name or throw, and `PictureOf` joins a slot, a
 * skin and a look into a picture's name.
 */
#include "engine/animation/Rig.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/storage/Xml.h"

namespace wl {
namespace {

constexpr float DefaultMix = 0.12f;
constexpr int NotFound = -1;

template <class Item>
int IndexOf(const std::vector<Item>& items, std::string_view name)
{
    const auto found = std::ranges::find(items, name, &Item::_Name);
    return found == items.end() ? NotFound : static_cast<int>(found - items.begin());
}

template <class Item>
int IndexOrThrow(const Rig& rig, const std::vector<Item>& items, std::string_view kind, std::string_view name)
{
    const int index = IndexOf(items, name);
    if (index == NotFound)
        throw Error("rig {} has no {} \"{}\"", rig.Name(), kind, name);
    return index;
}

// Items without a name may repeat, as lines and strips do.
template <class Item>
void AddOnce(std::vector<Item>& items, Item item, const XmlElement& element)
{
    if (!item._Name.empty() && IndexOf(items, item._Name) != NotFound)
        element.Fail(fmt::format("\"{}\" stands twice", item._Name));
    items.push_back(std::move(item));
}

// Both ends count: a length of 2 admits 0 and 2. An absent time fails like one out of range.
float TimeWithin(const XmlElement& element, std::optional<float> time, const Rig::Animation& animation)
{
    if (!time || *time < 0 || *time > animation._Length)
        element.Fail("a time must be a number within the animation's length");
    return *time;
}

} // namespace

Rig::Rig(std::string name, const XmlElement& root) : _Name(std::move(name))
{
    root.Expect("Rig", "");
    for (const XmlElement& element : root._Children) {
        if (element._Tag == "Bone")
            ReadBone(element, NoBone);
        else if (element._Tag == "Skin")
            ReadSkin(element);
        else if (element._Tag == "Animation")
            AddOnce(_Animations, ReadAnimation(element), element);
        else if (element._Tag == "Ambient")
            AddOnce(_Ambient, ReadAnimation(element), element);
        else
            ReadSlot(element);
    }
    // `Puppet` starts with the first skin, so there must be one. This one is nameless and has no
    // values, so a slot with a "{word}" in its picture gets an empty picture name from it.
    if (_Skins.empty())
        _Skins.emplace_back();
}

void Rig::ReadBone(const XmlElement& element, int parent)
{
    element.Expect("Bone", "name x y rotation scale upright");
    // Taken before the children are added, so that they get this bone as their parent. A body
    // holding an arm with a hand, then a leg, is numbered body 0, arm 1, hand 2, leg 3;
    // `Puppet::PosedBones` needs each parent ahead of its children.
    const int index = static_cast<int>(_Bones.size());
    AddOnce(_Bones, {element.Text("name"), parent, Pose::Read(element), element.Flag("upright")}, element);
    for (const XmlElement& child : element._Children)
        ReadBone(child, index);
}

// Keeps the order of the words, which becomes the order of a strip's chain, and never returns an
// empty list, so callers may take `front()`.
std::vector<int> Rig::ReadBones(const XmlElement& element, std::string_view attribute) const
{
    std::vector<int> bones;
    for (std::string_view name : Words(element.Text(attribute))) {
        bones.push_back(IndexOf(_Bones, name));
        if (bones.back() == NotFound)
            element.Fail(fmt::format("no bone \"{}\"", name));
    }
    if (bones.empty())
        element.Fail(fmt::format("\"{}\" names no bone", attribute));
    return bones;
}

void Rig::ReadSlot(const XmlElement& element)
{
    Slot slot;
    if (element._Tag == "Line") {
        element.Expect("Line", "from bow to width color");
        slot._Kind = Slot::Kind::Line;
        // `Puppet::DrawLine` finds them by position: 0, 1 and 2.
        for (std::string_view attribute : {"from", "bow", "to"})
            slot._Bones.push_back(ReadBones(element, attribute).front());
        slot._Width = element.Number("width");
    } else if (element._Tag == "Strip") {
        element.Expect("Strip", "bones picture");
        slot._Kind = Slot::Kind::Strip;
        slot._Bones = ReadBones(element, "bones");
        // The path through the joints needs a stretch between two; a single joint would also leave
        // `Puppet::DrawStrip` with 0 steps to divide by.
        if (slot._Bones.size() < 2)
            element.Fail("a strip needs two bones or more");
    } else {
        element.Expect("Picture", "name bone picture look x y rotation scale alpha");
        slot._Bones = ReadBones(element, "bone");
        slot._Offset = Pose::Read(element);
    }
    if (slot._Kind != Slot::Kind::Line)
        slot._Picture = element.Text("picture");
    if (std::ranges::count(slot._Picture, '{') != std::ranges::count(slot._Picture, '}'))
        element.Fail("a brace in the picture's name has no partner");
    slot._Name = element.Text("name", "");
    slot._Look = element.Text("look", "");
    slot._Color = element.Colors("color").front();
    AddOnce(_Slots, std::move(slot), element);
}

void Rig::ReadSkin(const XmlElement& element)
{
    // Only slots read so far count. `name` is exempt from the check, yet it is stored with the
    // other values, so "{name}" in a picture stands for the skin's own name.
    for (const auto& [key, value] : element._Attributes) {
        const std::string mark = "{" + key + "}";
        const auto uses = [&](const Slot& slot) { return slot._Picture.find(mark) != std::string::npos; };
        if (key != "name" && std::ranges::none_of(_Slots, uses))
            element.Fail(fmt::format("no picture uses {}", mark));
    }
    AddOnce(_Skins, {element.Text("name"), {element._Attributes.begin(), element._Attributes.end()}}, element);
}

Rig::Animation Rig::ReadAnimation(const XmlElement& element) const
{
    element.Expect(element._Tag, "name length mix");
    Animation animation{element.Text("name"), element.Number("length"), element.Number("mix", DefaultMix), {}, {}, {}};
    // `Puppet` takes its clocks modulo the length.
    if (animation._Length <= 0)
        element.Fail("the length must be above 0");
    for (const XmlElement& child : element._Children) {
        if (child._Tag == "Swap") {
            ReadSwap(child, animation);
        } else if (child._Tag == "Event") {
            child.Expect("Event", "at name");
            animation._Events.push_back({TimeWithin(child, child.Number("at"), animation), child.Text("name")});
        } else {
            ReadTrack(child, animation);
        }
    }
    // `Puppet::Advance` stops at the first event still ahead, and `Puppet::LookOf` lets the last
    // swap win, so both need order of time. The sort is stable: of two swaps of one slot at the
    // same time, the one further down the file shows.
    std::ranges::stable_sort(animation._Swaps, {}, &Swap::_Time);
    std::ranges::stable_sort(animation._Events, {}, &Event::_Time);
    return animation;
}

void Rig::ReadTrack(const XmlElement& element, Animation& animation) const
{
    element.Expect("Track", fmt::format("bone lag {}", PoseCurves::Attributes));
    Track track{NoBone, 0, PoseCurves::Read(element)};
    for (int bone : ReadBones(element, "bone")) {
        track._Bone = bone;
        animation._Tracks.push_back(track);
        // Added after the track is stored: three bones with a lag of 0.1 get delays of 0, 0.1 and
        // 0.2.
        track._Delay += element.Number("lag", 0);
    }
}

void Rig::ReadSwap(const XmlElement& element, Animation& animation) const
{
    element.Expect("Swap", "picture looks");
    const int slot = IndexOf(_Slots, element.Text("picture"));
    if (slot == NotFound)
        element.Fail(fmt::format("no picture is named \"{}\"", element.Text("picture")));
    for (std::string_view key : Words(element.Text("looks"))) {
        // The first colon splits: "0.5:shut" swaps to "shut" at 0.5. Any later colon belongs to
        // the look.
        const size_t colon = key.find(':');
        if (colon == std::string_view::npos)
            element.Fail(fmt::format("\"{}\" is not time:look", key));
        const float time = TimeWithin(element, ParseFloat(key.substr(0, colon)), animation);
        animation._Swaps.push_back({time, slot, std::string(key.substr(colon + 1))});
    }
}

int Rig::GetBone(std::string_view name) const
{
    return IndexOrThrow(*this, _Bones, "bone", name);
}

const Rig::Skin& Rig::GetSkin(std::string_view name) const
{
    return _Skins[IndexOrThrow(*this, _Skins, "skin", name)];
}

const Rig::Animation& Rig::GetAnimation(std::string_view name) const
{
    return _Animations[IndexOrThrow(*this, _Animations, "animation", name)];
}

// With the pattern "{hair}_*", hair "red" and look "wet", the name is "red_wet". Values go in as
// they are: a "*" inside one isn't replaced.
std::string Rig::PictureOf(const Slot& slot, const Skin& skin, std::string_view look)
{
    const std::string_view pattern = slot._Picture;
    std::string name;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '*') {
            name += look;
        } else if (pattern[i] == '{') {
            const size_t close = std::min(pattern.find('}', i), pattern.size());
            const auto value = skin._Values.find(pattern.substr(i + 1, close - i - 1));
            if (value == skin._Values.end())
                return {};
            name += value->second;
            i = close;
        } else {
            name += pattern[i];
        }
    }
    return name;
}

std::set<std::string> Rig::PictureNames() const
{
    std::set<std::string> names;
    for (const Skin& skin : _Skins) {
        for (const Slot& slot : _Slots)
            names.insert(PictureOf(slot, skin, slot._Look));
        for (const Animation& animation : _Animations)
            for (const Swap& swap : animation._Swaps)
                names.insert(PictureOf(_Slots[swap._Slot], skin, swap._Look));
    }
    // Lines, and slots whose value the skin lacks, come out as the empty name.
    names.erase("");
    return names;
}

} // namespace wl
