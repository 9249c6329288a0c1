/// The new star, which the player drags from its tray onto the star map.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class WorldMapItem : public Component {
public:
    void SetWorldMapItem();

private:
    void Bind(Layout& layout) override;
    void OnPress(bool press);
    void Judge();
    void Cancel();
    void TweenEnd();

    Ref<Sprite> _Texture;
    Ref<Tween> _TweenScale;
    Ref<Node> _Finger;
    /// It may be dragged and dropped.
    bool _Drop = false;
    /// Where on the map it was let go. The camera may have moved by the time that it is placed.
    Vec2 _Dropped{0, 0};
};

} // namespace wl
