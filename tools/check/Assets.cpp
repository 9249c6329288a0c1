/*
 * Mounts the packed textures, animations and sounds, then walks the tables and looks up the assets
 * that their cells name. The lists of columns give each group of cells a home that completes a
 * cell's text into the name a library knows, while names with a suffix or made from several cells
 * are built by hand. A missing asset becomes a fault of the row that names it. Lookups go to
 * libraries shared by the whole program, so mounting has to come first.
 */
#include "check/Checks.h"

#include "base/Log.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Rig.h"
#include "engine/audio/Audio.h"
#include "engine/render/Picture.h"
#include "model/equipment/Zodiac.h"

namespace wl::check {
namespace {

struct AssetColumns {
    std::string_view _Table, _Columns;
    /// The folder of a picture, the group of an effect, or the rig of a skin.
    std::string_view _Home;
};

// An item is looked up as home/item: the Icon "a" of Buff is the picture "Buff/a". A table has
// several entries where its columns draw on different homes, as Dialogue and Gacha do. An empty
// cell has no items, so it asks for no picture.
constexpr AssetColumns PictureColumns[] = {
    {"Artifact", "Texture", "Artifact"},
    {"Buff", "Icon SmallIcon", "Buff"},
    {"Chapter", "Star Panel", "Star"},
    {"ChargeItem", "Texture", "ChargeItem"},
    {"Collect", "Texture", "Fish"},
    {"Dialogue", "Speaker Figure0 Figure1 Figure2 Figure3 Figure4", "Colleague"},
    {"Dialogue", "Backdrop", "Dialogue"},
    {"Dialogue", "Emotion0 Emotion1 Emotion2 Emotion3 Emotion4", "UI"},
    {"Element", "Texture", "Element"},
    {"EventList", "Banner", "Store"},
    {"FishingRod", "Texture", "FishingRod"},
    {"FishingRod_Skin", "Texture", "Skin"},
    {"Gacha", "Texture", "Gacha"},
    {"Gacha", "Background", "UI"},
    {"Guardian", "Texture", "Guardian"},
    {"Item", "Texture", "Item"},
    {"Monthly", "Texture", "Monthly"},
    {"Profile", "Face Bust", "Profile"},
    {"RandomBox", "Texture", "RandomBox"},
    {"Skill", "Icon", "Skill"},
    {"Skin", "Texture", "Skin"},
    {"stage", "Layer0 Layer1 Layer2 Layer3 Layer4 Layer5 Layer6", "BG"},
    {"store", "Banner Texture", "Store"},
    {"Tier", "Texture", "Tier"},
    {"Treasure", "Texture", "Treasure"},
    {"Zodiac", "Texture", "Zodiac"},
};

constexpr AssetColumns EffectColumns[] = {
    {"Dialogue", "HoldingEffect LastingEffect", "Dialogue"},
    {"Skill", "CastEffect HitEffect", "Stage"},
    {"stage", "BackScenery FrontScenery", "FO"},
};

// Here the home names a rig and is not put before the item, which is the bare name of a skin in
// that rig.
constexpr AssetColumns SkinColumns[] = {
    {"Colleague_Main", "Look", "Colleague"},
    {"FishingRod_Skin", "Model", "Rod"},
    {"Skin", "Model", "Cat"},
};

void RequirePicture(const Row& row, const std::string& name)
{
    row.Require(Pictures::Find(name) != nullptr, "there is no picture {}", name);
}

/// For the libraries that answer an unknown name with an error.
void RequireFound(const Row& row, const std::function<void()>& lookUp)
{
    // An Error from a library knows nothing of the table, so it is turned into a fault with the
    // row's file and line. Exceptions of other types pass through.
    try {
        lookUp();
    } catch (const Error& error) {
        // The message goes in as an argument, so braces inside it are not read as format fields.
        row.Require(false, "{}", error.what());
    }
}

void CheckPictures(const DataSet& data)
{
    for (const AssetColumns& asset : PictureColumns)
        data.EachItem(asset._Table, asset._Columns, [&](const Row& row, const std::string& name) {
            RequirePicture(row, fmt::format("{}/{}", asset._Home, name));
        });

    // These names are formed from several cells.
    data.EachRow("Colleague_Main", [](const Row& row) {
        // Key 5 with Look 2 needs Colleague/5_0ho, Colleague/5_2 and Colleague/head5_2. The first
        // one missing throws, so the others are not looked up in that run.
        RequirePicture(row, fmt::format("Colleague/{}_0ho", row.Text("Key")));
        RequirePicture(row, fmt::format("Colleague/{}_{}", row.Text("Key"), row.Text("Look")));
        RequirePicture(row, fmt::format("Colleague/head{}_{}", row.Text("Key"), row.Text("Look")));
    });
    data.EachRow("Element", [](const Row& row) { RequirePicture(row, "UI/star_jbut0" + row.Text("Attribute")); });
    // The collection draws a rod not yet found from its shape.
    data.EachItem("FishingRod", "Texture", [](const Row& row, const std::string& name) {
        RequirePicture(row, "FishingRod/" + name + "_shape");
    });
    data.EachRow("Zodiac", [&](const Row& row) {
        if (Zodiac::IsGeneric(static_cast<int>(row.Number("Key"))))
            return;
        // Many rows may share a grade; the set asks for each picture once per zodiac. A Grade that
        // is not a number is reported at its own row, not at the zodiac's.
        std::set<int> grades;
        for (const Row& step : data.Get("Zodiac_GradeEx")._Rows)
            grades.insert(static_cast<int>(step.Number("Grade")));
        // The plain grade needs no suffixed picture; the list of columns above already covers the
        // bare texture.
        for (const int grade : grades)
            if (grade > Zodiac::PlainGrade)
                RequirePicture(row, fmt::format("Zodiac/{}_{}", row.Text("Texture"), grade));
    });
}

void CheckAnimations(const DataSet& data)
{
    for (const AssetColumns& asset : EffectColumns)
        data.EachItem(asset._Table, asset._Columns, [&](const Row& row, const std::string& name) {
            RequireFound(row, [&] { Animations::GetEffect(fmt::format("{}/{}", asset._Home, name)); });
        });
    for (const AssetColumns& asset : SkinColumns)
        data.EachItem(asset._Table, asset._Columns, [&](const Row& row, const std::string& name) {
            // Both lookups run inside the guard, so an unknown rig is reported at the row just as
            // an unknown skin is.
            RequireFound(row, [&] { Animations::GetRig(asset._Home).GetSkin(name); });
        });
}

} // namespace

void CheckAssets(const DataSet& data, const std::filesystem::path& builtin)
{
    Pictures::MountAll(builtin / "textures");
    Animations::Mount(builtin);
    Audio::Mount(builtin / "sounds");

    CheckPictures(data);
    CheckAnimations(data);
    // A skill's sounds must have rows here, so these cover them.
    data.EachItem("Sound", "Sound", [](const Row& row, const std::string& name) {
        row.Require(Audio::Find("FX/" + name) != nullptr, "there is no sound {}", name);
    });
}

} // namespace wl::check
