/// The five panels that open over the options screen. None holds a setting: each change is stored at once, and the
/// panel is drawn again from what is stored.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class Switch;

class SettingsPanel : public PopupBase {
public:
    void Show();

protected:
    virtual void SetScreen() = 0;

    /// Makes a button click, change something and redraw the panel.
    void OnChange(const Layout& layout, std::string_view button, Action change);
    /// The same for the buttons "Choice0", "Choice1" and so on, of which `MarkChoice` lights one and shows its tick,
    /// "Marker0", "Marker1" and so on.
    void OnChoice(const Layout& layout, const std::function<void(int)>& choose);
    void MarkChoice(int chosen);
    Label& ChoiceCaption(int choice) const;

private:
    std::vector<Ref<Button>> _Choices;
    std::vector<Ref<Node>> _Markers;
    float _ChoiceOutline = 0;
};

class SoundMgr : public SingleTon<SoundMgr, SettingsPanel> {
    void Bind(Layout& layout) override;
    void SetScreen() override;
    static void ShowLevel(Label& label, float volume);

    Ref<Slider> _BGM, _FX;
    Ref<Label> _BGMLevel, _FXLevel;
};

class PushMgr : public SingleTon<PushMgr, SettingsPanel> {
    void Bind(Layout& layout) override;
    void SetScreen() override;

    Ref<Switch> _Game, _Notice, _Night;
};

class LanguageMgr : public SingleTon<LanguageMgr, SettingsPanel> {
    void Bind(Layout& layout) override;
    void SetScreen() override;
};

/// Automatic sleep, and its waiting time.
class SafeMgr : public SingleTon<SafeMgr, SettingsPanel> {
    void Bind(Layout& layout) override;
    void SetScreen() override;

    Ref<Switch> _Auto;
};

/// The frame rate and the effects.
class EtcMgr : public SingleTon<EtcMgr, SettingsPanel> {
    void Bind(Layout& layout) override;
    void SetScreen() override;

    Ref<Switch> _Damage, _Skill, _Reward;
};

} // namespace wl
