/// Moves, turns, scales, fades or tints its parent between two states.
///
///     <Tween name="Open" zoom="0.8 > 1" fade="0 > 1" time="0.2" ease="back"/>
///
/// The channels are `move` (with `world` for world positions), `turn`, `zoom`, `fade` and `tint`. A tween plays while
/// it is enabled and its node active, so disabling pauses it and enabling resumes it.
#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"

namespace wl {

WL_ENUM(TweenStyle, once, loop, pingpong)
WL_ENUM(TweenEase, linear, in, out, inout, back, bounce, step)

class Tween : public Component {
public:
    Tween();

    /// Goes on from the current point. An end that has been reached already is reported again, on a later frame.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Goes to the start of the forward run, and reports nothing.
    void ResetToBeginning();
    /// Stops at that progress, and reports nothing.
    void JumpTo(float progress);
    /// From the start, forward.
    void Restart();
    /// Goes on at once as far as frames as long as the last would take it in that many seconds, its wait first, and
    /// reports an end that it reaches.
    void Skip(float seconds);

    bool IsPlaying() const { return IsEnabled(); }
    /// The direction of its current or last run.
    bool IsForward() const { return _Forward; }
    /// From 0 at its start to 1 at its end.
    float Progress() const { return _Progress; }

    float Duration() const { return _Duration; }
    void SetDuration(float seconds) { _Duration = seconds; }
    /// The wait before a forward run from the start.
    void SetDelay(float seconds) { _Delay = seconds; }
    void SetMove(Vec2 from, Vec2 to) { _Move = {from, to}; }
    /// Where its move starts and ends, if it moves.
    const std::optional<std::pair<Vec2, Vec2>>& GetMove() const { return _Move; }

    /// Called when a run that is played once ends; `IsForward` tells which end.
    std::function<void(Tween&)> _OnFinished;

private:
    template <class T>
    using Channel = std::optional<std::pair<T, T>>;

    /// The channels, `time`, `delay` (before a forward run from the start), `ease`, `style`, `at` (the progress at
    /// which it stands at first), `play` (to run without being told) and `decor` (for one that repeats and moves
    /// only what is seen: while nothing is drawn it is passed by, and stands where it was).
    void Load(Attributes& attributes) override;
    void Update() override;
    void CatchUp() override;
    void Advance(float seconds);
    void Apply();
    /// Whether a run played once has reached its end, which `ReportEnd` stops at and reports.
    bool AtEnd() const { return _Style == TweenStyle::once && _Progress == (_Forward ? 1 : 0); }
    void ReportEnd();

    Channel<Vec2> _Move, _Zoom;
    Channel<float> _Turn, _Fade;
    Channel<Color> _Tint;
    bool _World = false;
    float _Duration = 0.2f;
    float _Delay = 0;
    TweenEase _Ease = TweenEase::inout;
    TweenStyle _Style = TweenStyle::once;

    float _Progress = 0;
    float _Waited = 0;
    bool _Forward = true;
    int64_t _PlayFrame = -1;
    bool _Behind = false; ///< Its parent does not stand where its progress says, since nothing was drawn.
};

} // namespace wl
