/// Base of the screen that ends a won run. After a few seconds, or at a tap, it closes and calls `Reward`, once. Its
/// layout is the template `ResultScreen`.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class RunResult : public PopupBase {
protected:
    /// `seconds`: how long it stays.
    void BeforeBind(Attributes& attributes, Layout& layout) override;
    /// Settles the run, and leaves its scene.
    virtual void Reward() = 0;

private:
    static constexpr float UsualSeconds = 5;

    void Update() override;
    void DrawCountdown();
    void Finish();

    Ref<Label> _Countdown;
    float _Time = UsualSeconds;
};

} // namespace wl
