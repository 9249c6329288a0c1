/// The bubble in which a cat says its skill's line. A new line takes the place of the last at once.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class Label;
class SpeechBubble;

class SkillSpeech : public Component {
public:
    /// Where the bubble stands shows only in the picture, so undrawn it is placed when a frame is drawn again.
    SkillSpeech() { StepOnlyWhenDrawn(LatePhase); }

    /// The empty line says nothing.
    void SetCatDesc(const std::string& desc);
    void CloseCatDesc();
    bool IsSpeaking() const;

private:
    /// `rightEdge`: how far to the right the bubble may reach, in the world; `wide`: the widest it may be.
    void Load(Attributes& attributes) override;
    void Bind(Layout& layout) override;
    /// Keeps the bubble within its edges, and its tail on the speaker.
    void LateUpdate() override { Place(); }
    void CatchUp() override { Place(); }
    /// First fits the bubble to a line said while nothing was drawn.
    void Place();
    void FitToText();

    Ref<SpeechBubble> _Bubble;
    Ref<Label> _Label;
    Ref<Node> _Tail;
    RoutineHandle _Closing;
    bool _Unfitted = false; ///< Its line was said undrawn, and the bubble's width waits for a drawn frame.
    float _RightEdge = ScreenWidth / 2 - 20;
    float _Wide = ScreenWidth;
};

} // namespace wl
