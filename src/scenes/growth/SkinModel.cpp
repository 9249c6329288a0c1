/*
 * Builds the cat and the rod as separate skeletons under their own nodes, so either skin can
 * change without rebuilding the other.
 */
#include "scenes/growth/SkinModel.h"

#include "engine/animation/BoneFollower.h"
#include "engine/animation/Skeleton.h"
#include "engine/layout/Layout.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/growth/Skin.h"

namespace wl {

WL_ELEMENT(SkinModel);

void SkinModel::Bind(Layout& layout)
{
    _Cat = layout["Cat"];
    _Rod = layout["Rod"];
}

void SkinModel::SetCostumeSkin(int key)
{
    _Cat->DestroyChildren();
    Skeleton& cat = Skeleton::Create(*_Cat, "Cat", Skin::GetPrefab(key));
    cat.SetAnimation("cat_idle", true);
    // The old skeleton is gone, so the follower must be attached anew to the bone of this one.
    _Rod->Get<BoneFollower>().Attach(cat, "ROD");
}

void SkinModel::SetFishingRodSkin(int key)
{
    _Rod->DestroyChildren();
    Skeleton::Create(*_Rod, "Rod", FishingRodSkin::GetPrefab(key)).SetAnimation("idle", true);
}

} // namespace wl
