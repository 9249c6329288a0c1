/*
 * Keeps the skins of a reward list and shows them one after another on SkinInfoMgr, going round at
 * the end.
 */
#include "scenes/shop/store/SkinPreview.h"

#include "scenes/core/Kit.h"
#include "scenes/growth/SkinInfoMgr.h"

namespace wl {

void SkinPreview::SetRewards(const std::vector<Resource>& rewards)
{
    _Skin = rewards;
    // Both skin types stay, in the order of the rewards.
    std::erase_if(_Skin, [](const Resource& reward) {
        return reward.GetDataType() != DataType::Skin && reward.GetDataType() != DataType::FishingRodSkin;
    });
}

void SkinPreview::Click_Preview() const
{
    PlayClick();
    // Needs at least one skin, since at(0) throws on an empty list; callers show the button only
    // if HasSkin.
    SetPreview(_Skin, 0);
}

void SkinPreview::SetPreview(const std::vector<Resource>& skins, std::size_t index)
{
    const Resource& skin = skins.at(index);
    // The callback holds its own copy of the list, so it does not depend on this object. With 3
    // skins the index runs 0, 1, 2, 0.
    SkinInfoMgr::Instance().Show(skin.GetDataType(), skin.GetDataKey(), skins.size() > 1,
                                 [skins, index] { SetPreview(skins, (index + 1) % skins.size()); });
}

} // namespace wl
