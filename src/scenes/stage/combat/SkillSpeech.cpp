#include "scenes/stage/combat/SkillSpeech.h"

#include "engine/layout/Layout.h"
#include "engine/ui/Label.h"
#include "scenes/core/parts/SpeechBubble.h"

namespace wl {

WL_ELEMENT(SkillSpeech);

namespace {

constexpr double ShownSeconds = 2;

} // namespace

void SkillSpeech::Bind(Layout& layout)
{
    _Bubble = layout["Bubble"];
    _Label = layout["Bubble/Text"];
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
