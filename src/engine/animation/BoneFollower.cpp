#include "engine/animation/BoneFollower.h"

#include "base/Log.h"
#include "engine/animation/Skeleton.h"

namespace wl {

WL_ELEMENT(BoneFollower);

void BoneFollower::Attach(Skeleton& skeleton, std::string_view bone)
{
    if (skeleton.GetNode().IsInside(GetNode()))
        throw Error("{} cannot follow a skeleton that it carries", GetNode().Path());
    _Bone = skeleton.GetRig().GetBone(bone);
    _Skeleton = skeleton;
    Follow();
}

void BoneFollower::Follow()
{
    if (!_Skeleton)
        return;
    // Whatever carries the skeleton goes first, or this link of the chain could lag a frame behind.
    if (BoneFollower* carrier = _Skeleton->GetNode().FindAbove<BoneFollower>())
        carrier->Follow();

    Node& node = GetNode();
    const Affine bone = _Skeleton->GetBoneTransform(_Bone);
    node.SetWorldPosition(bone._Origin);
    node.SetRotation((node.Parent()->WorldTransform().Inverse() * bone).Rotation());
}

} // namespace wl
