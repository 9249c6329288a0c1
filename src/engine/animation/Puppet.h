/// One playing copy of a rig: its skin, its animation and how far that has got. Time passes for next to nothing; the
/// pose is worked out only when it is drawn or a bone is asked for.
#pragma once

#include "engine/animation/Rig.h"

#include <functional>

namespace wl {

class Canvas;

class Puppet {
public:
    explicit Puppet(const Rig& rig);

    const Rig& GetRig() const { return *_Rig; }
    void SetSkin(std::string_view name) { _Skin = &_Rig->GetSkin(name); }
    const std::string& GetSkin() const { return _Skin->_Name; }

    /// Starts an animation from its beginning, easing over from the present pose.
    void Play(std::string_view animation, bool loop, float speed = 1);
    /// Empty before the first `Play`.
    std::string_view GetAnimation() const;
    /// Whether the animation has reached its end at least once.
    bool IsComplete() const { return _Complete; }

    /// Reports each event that is passed, in order. If the handler plays another animation, that one stays at its
    /// start.
    void Advance(float seconds, const std::function<void(std::string_view)>& onEvent = {});

    /// In the rig's own space.
    const Affine& GetBone(int bone) const;
    void Draw(Canvas& canvas, const Affine& transform, Color tint = {}) const;

private:
    struct PosedBone {
        Affine _Transform;
        float _Alpha = 1;
    };

    std::vector<Pose> AnimatedPose() const;
    const std::vector<PosedBone>& PosedBones() const;
    std::string_view LookOf(int slot) const;
    void DrawStrip(Canvas& canvas, const Rig::Slot& slot, const Affine& transform, Color tint) const;
    void DrawLine(Canvas& canvas, const Rig::Slot& slot, const Affine& transform, Color tint) const;

    const Rig* _Rig;
    const Rig::Skin* _Skin;
    const Rig::Animation* _Animation = nullptr;
    bool _Loop = false;
    bool _Complete = false;
    float _Speed = 1;
    float _Time = 0;
    size_t _NextEvent = 0;
    int _PlayCount = 0;
    double _AmbientTime = 0;
    std::vector<Pose> _MixFrom;            ///< Empty once the animation has taken over.
    mutable std::vector<PosedBone> _Posed; ///< Empty while out of date.
};

} // namespace wl
