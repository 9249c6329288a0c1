/// Base of the screen of a run: it starts the scene, keeps the time limit, offers the way out, and goes back to the
/// stage. Its layout is the template `RunHud`. A scene's own is `class X : public SingleTon<X, RunScreen>`, and its
/// `Start` calls `SetScene`, shows a title card that ends in `AutoCasting`, and calls `SlideIn`.
#pragma once

#include "model/stage/RunClock.h"
#include "scenes/core/Screen.h"

namespace wl {

class RunScreen : public SingleTon<RunScreen, PopupBase> {
public:
    /// Opens the skill bar, calls `SetScreen`, and opens.
    void Show();
    /// Closes the skill bar, stops the clock, and closes.
    virtual void Hide(Action action = {});
    /// Whether the clock runs.
    bool Get_Start() const { return _Start; }
    void TimeStop(double seconds) { _Clock.TimeStop(seconds); }
    /// Slides out and then leaves for the player's next chapter and stage.
    void SetGameState();
    /// The same, for the stage that was played before.
    void ReturnToStage();

protected:
    void BeforeBind(Attributes& attributes, Layout& layout) override;
    /// Runs the clock.
    void Update() override;

    /// The scenery and the cat.
    void SetScene();
    void SlideIn();
    virtual void SlideInEnd() {}
    /// Slides in under the card that names the mode, whose end casts.
    void ShowTitleCard();
    /// Lifts the busy overlay and casts.
    virtual void AutoCasting();
    virtual bool HasSkillBar() const { return true; }
    /// Fills the screen as the fight starts, and as a rule calls `StartClock`.
    virtual void SetScreen() = 0;
    /// The seconds of the stage being played, without bonuses.
    static double GetTimeLimit();
    void StartClock(double limit);
    void StopClock() { _Start = false; }
    /// Ends the run well: the clock, the skill bar and the cat stop, and the screen stays for the result to cover.
    void Finish();
    /// The clock has run out, and is stopped. The run fails, with the advice that a defeat brings.
    virtual void TimeOut();
    /// The run fails, without advice.
    virtual void Click_Out();
    /// Makes the next chapter and stage the current ones, which a side mode does not tell the server.
    virtual void MoveToNext();

    Ref<Label> _Title;

private:
    void DrawClock();
    void TweenEnd(const Tween& tween);

    RunClock _Clock;
    bool _Start = false;
    Ref<ProgressBar> _TimeBar;
    Ref<Label> _TimeLeft; ///< Only if the layout has it.
    std::optional<int> _SecondsShown;
    Color _TimeColor, _LowTimeColor;
    Ref<Tween> _TweenPosition;
};

} // namespace wl
