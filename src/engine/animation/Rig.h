/// A figure as content/rigs describes it: bones, the pictures on them, skins and keyed animations. It never changes;
/// a `Puppet` plays it.
#pragma once

#include "engine/animation/Pose.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace wl {

class Rig {
public:
    static constexpr int NoBone = -1;

    struct Bone {
        std::string _Name;
        int _Parent = NoBone; ///< A parent comes before its children.
        Pose _Rest;
        bool _Upright = false; ///< Goes where its parent takes it, but is neither turned nor scaled by it.
    };

    /// One thing drawn. Slots are drawn in order, each as opaque as its last bone.
    struct Slot {
        enum class Kind {
            Picture, ///< On one bone.
            Strip,   ///< A picture bent along a chain of bones.
            Line,    ///< From the first bone to the third, its middle pushed aside by the second's position.
        };

        Kind _Kind = Kind::Picture;
        std::string _Name;
        std::vector<int> _Bones;
        std::string _Picture; ///< "{word}" stands for the skin's value of that name, and "*" for the look.
        std::string _Look;    ///< The look while no animation swaps it.
        Pose _Offset;
        float _Width = 0;
        Color _Color;
    };

    struct Skin {
        std::string _Name;
        std::map<std::string, std::string, std::less<>> _Values;
    };

    /// Offsets from a bone's rest pose.
    struct Track {
        int _Bone = NoBone;
        float _Delay = 0;
        PoseCurves _Curves;
    };

    struct Swap {
        float _Time = 0;
        int _Slot = 0;
        std::string _Look;
    };

    struct Event {
        float _Time = 0;
        std::string _Name;
    };

    struct Animation {
        std::string _Name;
        float _Length = 0;
        float _Mix = 0; ///< How long it takes to get here from the pose before.
        std::vector<Track> _Tracks;
        std::vector<Swap> _Swaps;   ///< In order of time.
        std::vector<Event> _Events; ///< In order of time.
    };

    /// Throws, with the file and line, on anything malformed.
    Rig(std::string name, const XmlElement& root);

    /// Each throws if there is none of that name.
    int GetBone(std::string_view name) const;
    const Skin& GetSkin(std::string_view name) const;
    const Animation& GetAnimation(std::string_view name) const;

    /// Empty if the slot asks for a value that the skin lacks.
    static std::string PictureOf(const Slot& slot, const Skin& skin, std::string_view look);
    /// Every picture that some skin shows in some animation.
    std::set<std::string> PictureNames() const;

    const std::string& Name() const { return _Name; }
    const std::vector<Bone>& Bones() const { return _Bones; }
    const std::vector<Slot>& Slots() const { return _Slots; }
    /// Never empty; the first is the default.
    const std::vector<Skin>& Skins() const { return _Skins; }
    /// What runs under every animation, on a clock of its own: breathing and blinking.
    const std::vector<Animation>& Ambient() const { return _Ambient; }

private:
    void ReadBone(const XmlElement& element, int parent);
    void ReadSlot(const XmlElement& element);
    void ReadSkin(const XmlElement& element);
    Animation ReadAnimation(const XmlElement& element) const;
    void ReadTrack(const XmlElement& element, Animation& animation) const;
    void ReadSwap(const XmlElement& element, Animation& animation) const;
    std::vector<int> ReadBones(const XmlElement& element, std::string_view attribute) const;

    std::string _Name;
    std::vector<Bone> _Bones;
    std::vector<Slot> _Slots;
    std::vector<Skin> _Skins;
    std::vector<Animation> _Animations;
    std::vector<Animation> _Ambient;
};

} // namespace wl
