/// Keeps its node on a bone of a skeleton, in position and rotation. Followers may form a chain, in any order: one
/// carries a skeleton whose bone the next one follows.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class Skeleton;

class BoneFollower : public Component {
public:
    /// Only the picture shows where a bone is; a drawn frame catches up.
    BoneFollower() { StepOnlyWhenDrawn(LatePhase); }

    /// Moves there at once. Throws if the skeleton has no such bone. Once the skeleton is gone, the node stays put.
    void Attach(Skeleton& skeleton, std::string_view bone);

private:
    void LateUpdate() override { Follow(); }
    void CatchUp() override { Follow(); }
    void Follow();

    Ref<Skeleton> _Skeleton;
    int _Bone = 0;
};

} // namespace wl
