/// Plays a rig on its node, with the rig's origin at the node's. Its colour tints the whole figure.
///
///     <Skeleton rig="Colleague" skin="fire0" animation="Idle"/>
#pragma once

#include "base/Signal.h"
#include "engine/animation/Puppet.h"
#include "engine/scene/Widget.h"

namespace wl {

class Skeleton : public Widget {
public:
    /// On a new child of `parent`, named after the skin.
    static Skeleton& Create(Node& parent, std::string_view rig, std::string_view skin);

    void SetSkin(std::string_view name) { _Puppet->SetSkin(name); }
    const std::string& GetSkin() const { return _Puppet->GetSkin(); }

    /// Starts it from its beginning. One that does not loop holds its last pose.
    void SetAnimation(std::string_view name, bool loop, float speed = 1) { _Puppet->Play(name, loop, speed); }
    std::string_view GetAnimation() const { return _Puppet->GetAnimation(); }
    /// True from the animation's first end until the next `SetAnimation`.
    bool IsComplete() const { return _Puppet->IsComplete(); }
    /// Raised with the name of each event that the animation passes.
    Signal<std::string_view> _OnEvent;

    const Rig& GetRig() const { return _Puppet->GetRig(); }
    /// A bone of `GetRig()`, in the world.
    Affine GetBoneTransform(int bone) const { return GetNode().WorldTransform() * _Puppet->GetBone(bone); }

    void Draw(Canvas& canvas, const DrawState& state) override;
    std::optional<Vec2> NaturalSize(std::optional<float>) const override { return Vec2(0, 0); }

private:
    void Load(Attributes& attributes) override;
    void Update() override;

    std::optional<Puppet> _Puppet;
};

} // namespace wl
