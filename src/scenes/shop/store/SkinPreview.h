/// Leafs through the skins of a package on the skin detail screen.
#pragma once

#include "model/core/Resource.h"

namespace wl {

class SkinPreview {
public:
    /// Keeps the skins among these rewards.
    void SetRewards(const std::vector<Resource>& rewards);
    bool HasSkin() const { return !_Skin.empty(); }
    void Click_Preview() const;

private:
    static void SetPreview(const std::vector<Resource>& skins, std::size_t index);

    std::vector<Resource> _Skin;
};

} // namespace wl
