/// The library of every rig, effect and clip. What it hands out lives as long as the program.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace wl {

class Effect;
class Rig;
struct Clip;

class Animations {
public:
    /// The folders that `Mount` looks into.
    static constexpr std::string_view Folders[] = {"rigs", "effects", "clips"};

    /// Reads every file of those folders under `root`.
    static void Mount(const std::filesystem::path& root);
    /// Reads one rig, named after the file, or a list of effects or clips. Throws, with the file and line, if it is
    /// malformed or a name is taken by another file.
    static void Load(const std::filesystem::path& file);

    /// Each throws if there is none of that name. Effects are named "Group/name".
    static const Rig& GetRig(std::string_view name);
    static const Effect& GetEffect(std::string_view name);
    static const Clip& GetClip(std::string_view name);

    /// Every picture that a rig or an effect may draw.
    static std::set<std::string> PictureNames();
};

} // namespace wl
