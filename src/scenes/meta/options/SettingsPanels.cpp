/*
 * Runs the settings panels on one cycle: a click stores the change, then the panel reads the
 * stored settings back and draws them. The base class supplies that cycle for switches and for
 * numbered choices, and each panel adds its own buttons and its own redraw. The volume sliders
 * stand apart, storing each movement and rewriting just their own percentage.
 */
#include "scenes/meta/options/SettingsPanels.h"

#include "engine/ui/Slider.h"
#include "model/core/PrefsMgr.h"
#include "model/online/NetworkMgr.h"
#include "model/online/OrvekMgr.h"
#include "scenes/core/Kit.h"
#include "scenes/core/kit/Switch.h"

namespace wl {

WL_ELEMENT(SoundMgr);
WL_ELEMENT(PushMgr);
WL_ELEMENT(LanguageMgr);
WL_ELEMENT(SafeMgr);
WL_ELEMENT(EtcMgr);

namespace {

// The position is the choice's number on the panel, while the rate itself is what gets stored.
constexpr std::array FrameRates = {30, 60};
constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;

void ToggleGamePush()
{
    PrefsMgr::SetPush(!PrefsMgr::GetPush());
    // This reads the value just stored, so the local pushes are removed when the switch goes off
    // and not when it goes on.
    if (!PrefsMgr::GetPush())
        OrvekMgr::LocalPushAllRemove();
}

void ChangeLanguage(int language)
{
    // Picking the language in use must not cost a restart.
    if (language == PrefsMgr::GetLanguage())
        return;
    PrefsMgr::SetLanguage(language);
    OrvekMgr::SetGameLanguage(language);
    // The restart is handed to `Drain` as a follow-up, so the language has to be stored before
    // this line.
    NetworkMgr::Drain(SystemMgr::Restart);
}

std::string WaitingTimeText(int seconds)
{
    // Whole units only, the rest dropped: 1800 seconds read as 30 minutes, 3600 as 1 hour, and
    // 5400 also as 1 hour.
    return seconds < Hour ? Format("{0}{1}", seconds / Minute, CSVMgr::GetString("Min"))
                          : Format("{0}{1}", seconds / Hour, CSVMgr::GetString("Hour"));
}

} // namespace

void SettingsPanel::Show()
{
    SetScreen();
    Open();
}

void SettingsPanel::OnChange(const Layout& layout, std::string_view button, Action change)
{
    // The change comes before the redraw, because `SetScreen` shows what is stored.
    layout.OnClick(button, WithClick([this, change = std::move(change)] {
                       change();
                       SetScreen();
                   }));
}

void SettingsPanel::OnChoice(const Layout& layout, const std::function<void(int)>& choose)
{
    _Choices = layout.All("Choice");
    _Markers = layout.All("Marker");
    // The outline is read from the layout before `MarkChoice` first sets any to 0, so that a
    // choice lit later can get it back.
    if (!_Choices.empty())
        _ChoiceOutline = ChoiceCaption(0).Outline();
    for (int i = 0; i < std::ssize(_Choices); ++i)
        OnChange(layout, Format("Choice{0}", i), [choose, i] { choose(i); });
}

void SettingsPanel::MarkChoice(int chosen)
{
    // The lit choice keeps the outlined white of a bright button; the others, on white, are written in plain ink.
    for (int i = 0; i < std::ssize(_Choices); ++i) {
        const bool lit = i == chosen;
        SetLook(*_Choices[i], lit ? ButtonLook::reward : ButtonLook::paper);
        Label& caption = ChoiceCaption(i);
        caption.SetColor(lit ? Palette::White : Palette::Text);
        caption.SetOutline(lit ? _ChoiceOutline : 0);
    }
    // Markers are counted on their own, so a panel may have choices without ticks.
    for (int i = 0; i < std::ssize(_Markers); ++i)
        _Markers[i]->SetActive(i == chosen);
}

Label& SettingsPanel::ChoiceCaption(int choice) const
{
    // A number beyond the panel's buttons throws.
    return _Choices.at(choice)->GetNode().Get<Label>();
}

void SoundMgr::Bind(Layout& layout)
{
    _BGM = layout["BGM"];
    _FX = layout["FX"];
    _BGMLevel = layout["BGMLevel"];
    _FXLevel = layout["FXLevel"];
    // The handler captures `this` and skips `SetScreen`, so dragging one slider leaves the other
    // alone.
    _BGM->_OnChange = [this](float volume) {
        PrefsMgr::SetBGM(volume);
        ShowLevel(*_BGMLevel, volume);
    };
    _FX->_OnChange = [this](float volume) {
        PrefsMgr::SetFX(volume);
        ShowLevel(*_FXLevel, volume);
    };
}

void SoundMgr::SetScreen()
{
    _BGM->SetValue(PrefsMgr::GetBGM());
    _FX->SetValue(PrefsMgr::GetFX());
    ShowLevel(*_BGMLevel, PrefsMgr::GetBGM());
    ShowLevel(*_FXLevel, PrefsMgr::GetFX());
}

void SoundMgr::ShowLevel(Label& label, float volume)
{
    // Rounds to the nearest percent: 0.456 shows as 46%.
    label.SetText(Format("{0}%", std::lround(volume * 100)));
}

void PushMgr::Bind(Layout& layout)
{
    _Game = layout["Game"];
    _Notice = layout["Notice"];
    _Night = layout["Night"];
    OnChange(layout, "Game", ToggleGamePush);
    OnChange(layout, "Notice", OrvekMgr::SetPushNotice);
    OnChange(layout, "Night", OrvekMgr::SetPushNight);
}

void PushMgr::SetScreen()
{
    _Game->Set(PrefsMgr::GetPush());
    _Notice->Set(OrvekMgr::GetPushNotice());
    // Night pushes show as off while notices are off, whatever is stored for them; the stored
    // value is not touched.
    _Night->Set(OrvekMgr::GetPushNotice() && OrvekMgr::GetPushNight());
}

void LanguageMgr::Bind(Layout& layout)
{
    OnChoice(layout, ChangeLanguage);
}

void LanguageMgr::SetScreen()
{
    // The language number doubles as the choice's number, so the buttons must follow the order of
    // the languages.
    MarkChoice(PrefsMgr::GetLanguage());
}

void SafeMgr::Bind(Layout& layout)
{
    _Auto = layout["Auto"];
    OnChange(layout, "Auto", [] { PrefsMgr::SetSleepAuto(!PrefsMgr::GetSleepAuto()); });
    // What is stored is the choice's number, not the seconds; the seconds come from
    // `SystemMgr::Safe`.
    OnChoice(layout, PrefsMgr::SetSleepTime);
}

void SafeMgr::SetScreen()
{
    _Auto->Set(PrefsMgr::GetSleepAuto());
    // The layout needs a button for each entry of `Safe`, or `ChoiceCaption` throws.
    for (int i = 0; i < std::ssize(SystemMgr::Safe); ++i)
        ChoiceCaption(i).SetText(WaitingTimeText(SystemMgr::Safe.at(i)));
    MarkChoice(PrefsMgr::GetSleepTime());
}

void EtcMgr::Bind(Layout& layout)
{
    _Damage = layout["Damage"];
    _Skill = layout["Skill"];
    _Reward = layout["Reward"];
    OnChange(layout, "Damage", [] { PrefsMgr::SetDamageEffect(!PrefsMgr::GetDamageEffect()); });
    OnChange(layout, "Skill", [] { PrefsMgr::SetSkillEffect(!PrefsMgr::GetSkillEffect()); });
    OnChange(layout, "Reward", [] { PrefsMgr::SetRewardEffect(!PrefsMgr::GetRewardEffect()); });
    OnChoice(layout, [](int choice) { PrefsMgr::SetTargetFrame(FrameRates.at(choice)); });
}

void EtcMgr::SetScreen()
{
    _Damage->Set(PrefsMgr::GetDamageEffect());
    _Skill->Set(PrefsMgr::GetSkillEffect());
    _Reward->Set(PrefsMgr::GetRewardEffect());
    for (int i = 0; i < std::ssize(FrameRates); ++i)
        ChoiceCaption(i).SetText(CSVMgr::GetString("FramePerSecond", FrameRates.at(i)));
    // Any stored rate other than 30 lights the second choice.
    MarkChoice(PrefsMgr::GetTargetFrame() == FrameRates.front() ? 0 : 1);
}

} // namespace wl
