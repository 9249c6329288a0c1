/// Opens a challenge with a flash and the medal that is at stake.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ChallengeStartMgr : public Popup<ChallengeStartMgr> {
public:
    /// The action runs as the screen starts to close.
    void Show(int tier, Action action);

private:
    void Bind(Layout& layout) override;
    Routine Intro(Action action);

    Ref<Node> _Flash, _Medal, _Mission;
    Ref<Sprite> _Texture;
};

} // namespace wl
