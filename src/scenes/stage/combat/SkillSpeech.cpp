#include "scenes/stage/combat/SkillSpeech.h"

#include "engine/layout/Layout.h"
#include "engine/ui/Label.h"
#include "scenes/core/parts/SpeechBubble.h"

namespace wl {

WL_ELEMENT(SkillSpeech);

namespace {

constexpr double ShownSeconds = 2;
constexpr float LeftEdge = -ScreenWidth / 2 + 6;

} // namespace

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
    const float shift = std::max(LeftEdge + _Bubble->GetNode().Size().x / 2 - GetNode().WorldPosition().x, 0.0f);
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
