/// A dark and silent cover under which the game plays on, until its slider is pulled to the end. Open or not, it notes
/// the time of the last press, from which automatic sleep counts.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class SleepMgr : public Popup<SleepMgr> {
public:
    void Show();

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;
    void SetTouchTime();
    void ChangeValue(float value);
    void ResetValue();

    Ref<Slider> _Slider;
    double _TouchTime = 0;
};

} // namespace wl
