/// Shows the stand-in platform's screens, one at a time, above everything of the game. It lives on the persistent
/// root, since a platform's screens know nothing of scenes.
#pragma once

#include "engine/scene/Component.h"
#include "sdk/local/SdkScreens.h"

#include <deque>

namespace wl {

class SdkOverlay : public Component, public SdkScreens {
public:
    void Show(Sheet sheet) override;
    void PlayVideo(std::function<void(bool watched)> closed) override;

private:
    struct Screen {
        const char* _Prefab;
        bool _PausesGame;
        std::function<void(Node&)> _Fill;
    };

    void Update() override;

    std::deque<Screen> _Waiting;
    /// A screen closes by destroying its node, which also ends its pause and its hold on the back key.
    Ref<Node> _Open;
};

} // namespace wl
