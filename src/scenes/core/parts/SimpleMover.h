/// Moves its node along a path at an even pace, once `Check` or `MoveStart` has set it off:
/// `<Sprite class="SimpleMover" path="-400 0, 400 20" speed="0.5" style="Loop"/>`.
#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"

namespace wl {

WL_ENUM(MoverStyle, Once, Loop, PingPong)
WL_ENUM(MoverDirection, Forward, Backward)

class SimpleMover : public Component {
public:
    /// Decides how to go on from the point last reached.
    void Check();
    /// Sets off from the point last reached.
    void MoveStart();

private:
    /// `path`, `speed`, `style`, `direction` and `point`.
    void Load(Attributes& attributes) override;
    void Update() override;

    MoverStyle _Style = MoverStyle::Once;
    MoverDirection _Direction = MoverDirection::Forward;
    std::vector<Vec2> _Path;
    int _Point = 0;
    float _Speed = 1; ///< Units in a sixtieth of a second.
    bool _Move = false;
};

} // namespace wl
