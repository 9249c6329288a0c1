/*
 * Restarts the fade whenever the node is enabled, while the typing is driven separately by callers
 * through `ResetEffect` and `FinishEffect`.
 */
#include "scenes/core/parts/SpeechBubble.h"

#include "engine/animation/Tween.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Typewriter.h"

namespace wl {

WL_ELEMENT(SpeechBubble);

void SpeechBubble::Bind(Layout& layout)
{
    _TweenAlpha = layout["Fade"];
    _TwEffect = layout["."];
}

void SpeechBubble::OnEnable()
{
    _TweenAlpha->Restart();
}

void SpeechBubble::ResetEffect()
{
    _TwEffect->ResetToBeginning();
}

void SpeechBubble::FinishEffect()
{
    _TwEffect->Finish();
}

} // namespace wl
