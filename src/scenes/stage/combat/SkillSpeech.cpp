#include "scenes/stage/combat/SkillSpeech.h"

#include "engine/layout/Attributes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Label.h"
#include "scenes/core/parts/SpeechBubble.h"

namespace wl {

WL_ELEMENT(SkillSpeech);

namespace {

constexpr double ShownSeconds = 2;
/// Clear of the window's edge by as much as the side buttons' discs, more than a dialog's margin, so that a bubble at
/// the end of the deck does not hug it.
constexpr float LeftEdge = -ScreenWidth / 2 + 32;
/// The bubble's padding on either side of its text, and some room for the last word of a wrapped line.
constexpr float Padding = 20, Slack = 24;
/// How far from the bubble's ends its tail keeps, when the speaker stands beyond them.
constexpr float TailRoom = 24;
/// The clear space that a bubble keeps from a piece of the screen.
constexpr float PieceGap = 8;

} // namespace

void SkillSpeech::Load(Attributes& attributes)
{
    attributes.Read("rightEdge", _RightEdge);
    attributes.Read("wide", _Wide);
    attributes.Read("drop", _Drop);
}

void SkillSpeech::Bind(Layout& layout)
{
    _Bubble = layout["Bubble"];
    _Label = layout["Bubble/Text"];
    _Tail = layout["Bubble/Tail"];
}

void SkillSpeech::Place()
{
    if (!_Bubble->IsActive())
        return;
    if (std::exchange(_Unfitted, false))
        FitToText();
    const float speaker = GetNode().WorldPosition().x;
    const float halfWidth = _Bubble->GetNode().Size().x / 2;
    // The tail stays on the speaker, as far as the bubble reaches.
    const float shift = std::max(std::min(speaker, _RightEdge - halfWidth), LeftEdge + halfWidth) - speaker;
    _Bubble->SetPosition({shift, 0});
    // The screen's pieces are drawn over the scene, and would hide the line: the bubble keeps off them, as far as its
    // tail still reaches the speaker. The camera only moves the scene, so a move on the screen is as long in it.
    const Vec2 clear = ShiftOffScreenPieces(speaker);
    _Bubble->SetPosition(Vec2(shift, 0) + clear);
    _Tail->SetPosition({std::clamp(-shift - clear.x, -halfWidth + TailRoom, halfWidth - TailRoom), 0});
}

Vec2 SkillSpeech::ShiftOffScreenPieces(float speaker) const
{
    std::vector<Rect> keepOff;
    for (const Ref<Node>& node : _KeepClear.Alive())
        if (node->IsActiveInHierarchy())
            keepOff.push_back(Rect::Around(node->ScreenPosition(), node->WorldBounds().Size()).Grown(PieceGap));
    const Node& bubble = _Bubble->GetNode();
    // Its own size, not the zoom of its opening.
    const Rect box = Rect::Around(bubble.ScreenPosition(), bubble.Size());
    if (CoveredArea(box, keepOff) == 0)
        return {0, 0};
    // The speaker's place on the screen: the camera moves the scene up and down only.
    const float seen = speaker + box.Centre().x - bubble.WorldPosition().x;
    const float reach = box.Width() - TailRoom;
    const Rect room{{std::max(LeftEdge, seen - reach), box._Min.y - _Drop},
                    {std::min(_RightEdge, seen + reach), box._Max.y}};
    return ShiftClear(box, room, keepOff);
}

void SkillSpeech::KeepClear(Node& node)
{
    _KeepClear.Add(node);
}

void SkillSpeech::SetCatDesc(const std::string& desc)
{
    if (desc.empty())
        return;
    CloseCatDesc();
    _Label->SetText(desc);
    // How wide the line is shows only in the picture, so undrawn it is measured when a frame is drawn again.
    _Unfitted = !IsDrawn();
    if (!_Unfitted)
        FitToText();
    _Bubble->SetActive(true);
    _Bubble->ResetEffect();
    _Closing = Invoke("CloseCatDesc", ShownSeconds, [this] { CloseCatDesc(); });
}

void SkillSpeech::FitToText()
{
    // As narrow as the line, and a long line is broken into lines of about even length, not one full and one short.
    const float widest = std::min(_Wide, _RightEdge - LeftEdge);
    const float line = _Label->NaturalSize(std::nullopt).value_or(Vec2(widest)).x;
    const float lines = std::ceil(line / (widest - Padding));
    float width = std::min(widest, line / lines + Padding + (lines > 1 ? Slack : 0));
    // Where a long word does not fit the even share, the even lines would break into more than the room needs: the
    // bubble then takes its whole room.
    const auto height = [this](float wide) { return _Label->NaturalSize(wide - Padding).value_or(Vec2(0)).y; };
    if (lines > 1 && height(width) > height(widest))
        width = widest;
    _Bubble->GetNode().SetWidth(width);
}

bool SkillSpeech::IsSpeaking() const
{
    return _Bubble->IsActive();
}

void SkillSpeech::CloseCatDesc()
{
    _Closing.Stop();
    _Bubble->SetActive(false);
}

} // namespace wl
