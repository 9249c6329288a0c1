/// Base of the screen of every boss fight: a run's screen with the boss's name, element and health, and its mini-game
/// if the scene has that. Its layout is the template `BossHud`.
/// A scene's own `SetScreen` sets `_Title` and calls `StartFight`.
#pragma once

#include "scenes/stage/minigames/MiniGameHost.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

class MiniGame;

class BossScreen : public SingleTon<BossScreen, RunScreen>, public MiniGameHost {
public:
    void SetHP(double now, double max);
    void Hide(Action action = {}) override;
    /// Null unless one is being played.
    MiniGame* GetMiniGame() const;

    int GetMissionLength() const override;
    /// The cat strikes an extra blow.
    void MissionWon(int tasks) override;

protected:
    void BeforeBind(Attributes& attributes, Layout& layout) override;
    void Update() override;

    /// Shows the boss at full health, and starts its mini-game and the clock.
    void StartFight(double limit);
    /// The same without the clock.
    void ShowBoss();

private:
    struct {
        Ref<Label> HP, Name;
    } _Label;
    struct {
        Ref<ProgressBar> HP, Trail;
    } _Slider;
    Ref<Sprite> _Element;
    Ref<MiniGame> _MiniGame;
};

} // namespace wl
