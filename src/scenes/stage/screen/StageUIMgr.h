/// The main stage's screen. It starts the "Stage" scene and makes every move out of it: to a boss, a side mode, the
/// world map or another stage. Its tab bar, boss gauge, quest widget and shortcuts are components of their own.
#pragma once

#include "model/stage/GameState.h"
#include "scenes/core/Screen.h"
#include "scenes/stage/screen/StageTab.h"

namespace wl {

class BossGauge;
class BuffIcons;
class QuestWidget;
class StageShortcuts;
class StageTabBar;

class StageUIMgr : public Popup<StageUIMgr> {
public:
    /// Builds the stage and plays its title card, once the intro has been seen.
    void IntroEnd();

    /// Where the move needs a chapter and a stage, the caller has given them to `Player::SetNext`.
    void SetGameState(GameState state);
    /// From the start of a move until the view that it leads to stands.
    bool IsMoving() const { return _Moving; }
    void CameraOnOff(bool on) { _Camera->SetActive(on); }

    /// Takes off a worn skin that has run out, and builds the scene anew without it.
    void CheckSkinTime();

    /// Selecting the open tab closes it.
    void TabSelect(StageTab tab, bool guide = false);
    void Tab_Gacha();
    StageTabBar& GetTabs() const;
    void SetDotList();
    void SetGuideQuest();
    void SetBuffItem();

private:
    void Bind(Layout& layout) override;
    void Start() override;
    void Update() override;

    void AutoCasting();
    void CheckRedDot();
    void CheckPrevScene();

    void Show();
    void Hide();
    void SetScreen();

    void TweenEnd(const Tween& tween);
    void LeaveView();
    void EnterView();
    void ReturnToStage();

    void ChangeItem2();
    void ChangePower();
    /// The first balance that a player sees with a unit letter says once what the letters mean.
    void ExplainUnits();
    void ToolTip_Gold();
    void ToolTip_Power();

    struct {
        Ref<Label> Gold, Power;
    } _Label;
    /// Forward, each lifts the curtain from its view.
    struct {
        Ref<Tween> Stage, WorldMap;
    } _Tween;
    Ref<Node> _Camera;
    Ref<Sprite> _GoldIcon;
    Ref<StageTabBar> _Tabs;
    Ref<BossGauge> _Gauge;
    Ref<QuestWidget> _Quest;
    Ref<StageShortcuts> _Shortcuts;
    Ref<BuffIcons> _Buffs;
    /// The balances and the quest, which a panel lifts over the scene.
    std::vector<Ref<Node>> _Lifted;

    GameState _GameState = GameState::Stage;
    GameState _NextState = GameState::Stage;
    bool _Moving = true;
    /// The title card has played, and the cat has begun to fish.
    bool _Cast = false;
};

} // namespace wl
