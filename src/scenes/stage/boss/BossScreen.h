/// Base of the screen of every boss fight: a run's screen with the boss's name, element and health. Its layout is the
/// template `BossHud`. A scene's own `SetScreen` sets `_Title` and calls `StartFight`.
#pragma once

#include "scenes/stage/run/RunScreen.h"

namespace wl {

class BossScreen : public SingleTon<BossScreen, RunScreen> {
public:
    void SetHP(double now, double max);

protected:
    void BeforeBind(Attributes& attributes, Layout& layout) override;
    void Update() override;

    /// Shows the boss at full health, and starts the clock.
    void StartFight(double limit);

private:
    struct {
        Ref<Label> HP, Name;
    } _Label;
    struct {
        Ref<ProgressBar> HP, Trail;
    } _Slider;
    Ref<Sprite> _Element;
};

} // namespace wl
