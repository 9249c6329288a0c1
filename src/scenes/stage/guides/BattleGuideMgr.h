/// Explains a mini-game before the first boss that uses it. Closing it in the boss scene starts the cast.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class BattleGuideMgr : public Popup<BattleGuideMgr> {
public:
    enum Guide : int { Timing, Way, Slide, Drawing };

    /// Any other number leaves the widgets as they were.
    void Show(int guide);
    void Click_Close() override;

private:
    void Bind(Layout& layout) override;
    void SetScreen(int guide);

    Ref<Label> _Title, _Explanation;
    Ref<Sprite> _Picture;
};

} // namespace wl
