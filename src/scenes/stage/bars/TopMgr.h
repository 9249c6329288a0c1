/// The bar across the top of every fishing scene: the cat's portrait and level, two balances and the menu. It also
/// shows the banner of a run's success or failure.
#pragma once

#include "scenes/core/Screen.h"
#include "scenes/core/kit/Redraw.h"

namespace wl {

class TopMgr : public Popup<TopMgr> {
public:
    /// Its step only shows, so undrawn it waits for the next drawn frame.
    TopMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    static constexpr std::string_view Success = "Mark_S102";
    static constexpr std::string_view Failure = "Mark_S103";

    void Set_Profile();
    /// Pops a picture of the folder "Common" up over the scene, for a moment.
    void SetTitle(std::string_view title);
    void ResetTitle();

    void Click_Attendance();
    /// The open menu's panel, or none while the menu is shut.
    const Node* OpenMenu() const { return _OptionPanel->IsActive() ? _MenuPanel.Get() : nullptr; }

private:
    void Bind(Layout& layout) override;
    void Start() override;
    void Update() override;
    void CatchUp() override;
    void DrawMenu();
    void DrawDots();

    void SetScreen();
    void ChangeItem1();
    void ChangeItem7();
    void ChangeItem5();
    void ChangeLV();

    void Click_Option();
    void Click_Lock();
    void Click_Mail();
    void Click_Achieve();
    void Click_Pass();
    void Click_Event();
    void Click_Setting();
    void Click_Ranking();
    void Click_Safe();
    void Click_News();
    void Click_Cafe();
    void Click_MyInfo();
    void Click_Collect();
    void ToolTip_Dia();
    void ToolTip_Emerald();

    struct {
        Ref<Label> Dia, Emerald, Level, Exp;
    } _Label;
    struct {
        Ref<Sprite> Profile, Dia, Emerald, Option;
    } _Sprite;
    struct {
        Ref<Node> Achieve, Mail, Option, Event, Collect;
    } _Dot;
    Ref<Node> _OptionPanel, _MenuPanel, _Lock, _LevelUp;
    Ref<ProgressBar> _ProgressBar;
    Ref<Sprite> _Banner;
    Vec2 _BannerAt; ///< Where a catch's banner stands.
    Ref<Label> _BannerTitle;
    Ref<Node> _BannerHint, _BannerDim;
    Ref<Tween> _TweenScale, _TweenFade, _TweenDim;
    Pulse _Badges;
};

} // namespace wl
