/// The cat with its rod, standing idle in whatever skins it is given.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class SkinModel : public Component {
public:
    void SetCostumeSkin(int key);
    void SetFishingRodSkin(int key);

private:
    void Bind(Layout& layout) override;

    Ref<Node> _Cat, _Rod;
};

} // namespace wl
