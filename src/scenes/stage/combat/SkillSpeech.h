/// The bubble in which a cat says its skill's line. A new line takes the place of the last at once.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/NodeRefs.h"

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

    /// A piece of the screen over the scene, which a bubble moves off while it shows, so that neither hides the other.
    static void KeepClear(Node& node);

private:
    /// `rightEdge`: how far to the right the bubble may reach, in the world; `wide`: the widest it may be; `drop`: how
    /// far it may come down towards its speaker to keep clear of the screen's pieces.
    void Load(Attributes& attributes) override;
    void Bind(Layout& layout) override;
    /// Keeps the bubble within its edges, and its tail on the speaker.
    void LateUpdate() override { Place(); }
    void CatchUp() override { Place(); }
    /// First fits the bubble to a line said while nothing was drawn.
    void Place();
    void FitToText();
    /// How far the bubble, where it is now, moves to keep off the screen's pieces, on the screen.
    Vec2 ShiftOffScreenPieces(float speaker) const;

    Ref<SpeechBubble> _Bubble;
    Ref<Label> _Label;
    Ref<Node> _Tail;
    RoutineHandle _Closing;
    bool _Unfitted = false; ///< Its line was said undrawn, and the bubble's width waits for a drawn frame.
    float _RightEdge = ScreenWidth / 2 - 20;
    float _Wide = ScreenWidth;
    float _Drop = 0;

    static inline NodeRefs _KeepClear;
};

} // namespace wl
