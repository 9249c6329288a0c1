/// One slot of the skill bar. It only draws: what it is given is decided by `BottomMgr`.
#pragma once

#include "model/stage/SkillSlot.h"
#include "scenes/core/Screen.h"
#include "scenes/core/kit/Redraw.h"

namespace wl {

class SkillButton : public Component {
public:
    /// A skill of 0 is none.
    void SetSkill(SkillSlot::State state, int skill);
    /// The share of a buff's or debuff's time that is still to run; the bar hides at 0.
    void SetActivity(double share);

    /// Held, it keeps its cooling overlay as it is: the overlay of a slot just used comes once the hold is over.
    void ShowCooling(double seconds, float coolTime, bool held);
    void ShowCovered();
    /// Flashes if it was cooling.
    void ShowReady();

private:
    void Bind(Layout& layout) override;
    void CatchUp() override;
    void WriteCountdown(double seconds);
    void ClearCountdown();

    struct {
        Ref<Sprite> Icon, Cover, Frame, Lock;
    } _Sprite;
    Ref<Label> _Countdown;
    Ref<Node> _CountdownPlate; ///< Holds the countdown over the dimmed picture, shown while it counts.
    Ref<Node> _Cooling;
    Ref<ProgressBar> _Activity;
    Ref<Tween> _Flash;
    /// The frame's colour from the layout, which a slot that holds a skill or can be bought shows.
    Color _OwnerColor;
    Drawn<int> _Tenths;
    /// The seconds of a countdown that nothing has drawn yet.
    std::optional<double> _Unwritten;
};

} // namespace wl
