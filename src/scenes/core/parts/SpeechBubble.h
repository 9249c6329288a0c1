/// A bubble that types its text, and plays its tween "Fade" from the start each time that it is shown.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class Tween;
class Typewriter;

class SpeechBubble : public Component {
public:
    /// Types the label's text from its first letter.
    void ResetEffect();
    /// Shows the whole text at once.
    void FinishEffect();

private:
    void Bind(Layout& layout) override;
    void OnEnable() override;

    Ref<Tween> _TweenAlpha;
    Ref<Typewriter> _TwEffect;
};

} // namespace wl
