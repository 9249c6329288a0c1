#include "scenes/stage/combat/SkillSpeech.h"

#include "engine/layout/Attributes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Label.h"
#include "scenes/core/parts/SpeechBubble.h"

namespace wl {

WL_ELEMENT(SkillSpeech);

namespace {

constexpr double ShownSeconds = 2;
constexpr float LeftEdge = -ScreenWidth / 2 + 6;

} // namespace

void SkillSpeech::Load(Attributes& attributes)
{
    attributes.Read("rightEdge", _RightEdge);
}

void SkillSpeech::Bind(Layout& layout)
{
    _Bubble = layout["Bubble"];
    _Label = layout["Bubble/Text"];
    _Tail = layout["Bubble/Tail"];
}

void SkillSpeech::LateUpdate()
{
    if (!_Bubble->IsActive())
        return;
    const float speaker = GetNode().WorldPosition().x;
    const float halfWidth = _Bubble->GetNode().Size().x / 2;
    const float shift = std::max(std::min(speaker, _RightEdge - halfWidth), LeftEdge + halfWidth) - speaker;
    _Bubble->SetPosition({shift, 0});
    _Tail->SetPosition({-shift, 0});
}

void SkillSpeech::SetCatDesc(const std::string& desc)
{
    if (desc.empty())
        return;
    CloseCatDesc();
    _Label->SetText(desc);
    _Bubble->SetActive(true);
    _Bubble->ResetEffect();
    _Closing = Invoke("CloseCatDesc", ShownSeconds, [this] { CloseCatDesc(); });
}

void SkillSpeech::CloseCatDesc()
{
    _Closing.Stop();
    _Bubble->SetActive(false);
}

} // namespace wl
