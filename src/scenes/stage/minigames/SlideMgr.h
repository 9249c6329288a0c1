/// The slide game: one arrow at a time, to be followed by a swipe anywhere on the screen. A swipe is judged as soon as
/// it is long enough, from the last press that was made while an arrow was shown.
#pragma once

#include "scenes/stage/minigames/MiniGame.h"

namespace wl {

class SimpleAnimation;

class SlideMgr : public SingleTon<SlideMgr, MiniGame> {
public:
    /// The direction of the arrow shown, if any, in degrees anticlockwise from the right.
    std::optional<int> GetWay() const { return _Way; }

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetMission() override;
    void ShowFailure() override;
    void ClearMission() override;

    void ShowNode();
    void HideNode();
    void CheckNode();
    void SuccessMission();

    Ref<Node> _Arrow;
    Ref<SimpleAnimation> _SimpleAnimation;
    Ref<Tween> _Pop;
    Ref<Particles> _ParticleSystem; ///< The finger's trail.
    std::optional<int> _Way;
    Vec2 _Press{0, 0};
};

} // namespace wl
