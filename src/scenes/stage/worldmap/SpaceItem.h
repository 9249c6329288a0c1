/// One chapter's star on the map: it orbits, shows its idle reward in a bubble, and keeps its badges up to date, also
/// while the map is closed.
#pragma once

#include "model/stage/Orbit.h"
#include "model/stage/StarProduction.h"
#include "scenes/core/Screen.h"

namespace wl {

class SpaceItem : public Component {
public:
    /// It stands still until it is given an orbit.
    void SetStar(int num);
    const Orbit& SetOrbit(Vec2 position);
    void Click_Reward();
    void Celebrate();

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override;
    /// The bubble, its place and the star's badges, from the store and the guardian as they stand.
    void Refresh();
    void OnClick();
    void Set_Reward();
    /// Puts the bubble above the star, or beside or below it where another star stands in the way.
    void PlaceBubble();

    struct {
        Ref<Sprite> Star, Reward, Box;
    } _Sprite;
    Ref<Label> _Label;
    Ref<Node> _Full, _Top;
    Ref<Particles> _Burst;

    int _Num = 0;
    std::optional<Orbit> _Orbit;
    StarProduction::Yield _Shown;
    Vec2 _PressedAt{0, 0};
    float _TopY = 0, _BubbleY = 0; ///< Where the layout puts the bubble above the star.
    int _Side = 0;                 ///< Of the bubble: above, right, left or below.
};

} // namespace wl
