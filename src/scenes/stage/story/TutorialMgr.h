/// Runs the tutorials, each a row of steps counted in the player's record, and is their overlay: it dims the game,
/// shows a note, and lifts the one widget that may be pressed.
#pragma once

#include "engine/scene/Lift.h"
#include "scenes/core/Screen.h"

#include <optional>

namespace wl {

class TutorialMgr : public Popup<TutorialMgr> {
public:
    /// For the handlers that a tutorial may be waiting for, in any scene.
    static void Advance();
    bool isTuto() const { return isActive(); }

    /// Starts the stage, after the intro if that has not been seen.
    void CheckIntro();
    /// Takes the intro one step on.
    void Intro();
    /// Each starts its tutorial, if that is due.
    void CheckRescue();
    void CheckSkill();

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void EndIntro();
    void Rescue();
    void EndRescue();
    void Skill();
    void EndSkill();
    Routine Begin(Action next, std::string_view note);

    void SetInfo(Action action, std::string_view key);
    void ResetInfo();
    /// Lifts a widget, points at it, and waits for its handler.
    /// `turn` swings the paw's arm round its fingertip, in degrees anticlockwise from down and to the right.
    void PointAt(Node& widget, Vec2 offset, Action action, float turn = 0);
    /// Puts the lifted widget back and hides the finger.
    void PutBack();
    void ResetAction();

    struct {
        Action Info, Target;
    } _Action;
    struct {
        Ref<Node> Info, Holder, Glow, Finger;
    } _Obj;
    Ref<Node> _Paw;
    Ref<Label> _Label;
    Ref<Tween> _InfoEntrance;
    std::optional<Lift> _Lifted;
};

} // namespace wl
