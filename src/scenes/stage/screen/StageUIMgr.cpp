#include "scenes/stage/screen/StageUIMgr.h"

#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/core/PowerFactor.h"
#include "model/core/PrefsMgr.h"
#include "model/core/SceneName.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/growth/Skin.h"
#include "model/meta/Attendance.h"
#include "model/meta/SpecialAttendance.h"
#include "model/modes/ExploreMode.h"
#include "model/online/OrvekMgr.h"
#include "model/stage/StageProgress.h"
#include "scenes/core/Kit.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/core/dialogs/Toasts.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/core/parts/AnimationMgr.h"
#include "scenes/equipment/prompt/EquipChangeMgr.h"
#include "scenes/equipment/zodiac/ZodiacMgr.h"
#include "scenes/meta/attendance/AttendanceMgr.h"
#include "scenes/stage/bars/BottomMgr.h"
#include "scenes/stage/buffs/BuffIcons.h"
#include "scenes/stage/combat/FishingMgr.h"
#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/combat/SkillSpeech.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/guides/FailGuideMgr.h"
#include "scenes/stage/screen/BossGauge.h"
#include "scenes/stage/screen/QuestWidget.h"
#include "scenes/stage/screen/StageShortcuts.h"
#include "scenes/stage/screen/StageTabBar.h"
#include "scenes/stage/story/TutorialMgr.h"
#include "scenes/stage/worldmap/SpaceMgr.h"
#include "scenes/stage/worldmap/WorldMapMgr.h"

#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

WL_ELEMENT(StageUIMgr);

void StageUIMgr::Bind(Layout& layout)
{
    _Label = {layout["Gold/Amount"], layout["Power/Amount"]};
    _Tween = {layout["ShowStage"], layout["ShowWorldMap"]};
    _Camera = layout["Camera"];
    _GoldIcon = layout["Gold/Icon"];
    _Tabs = layout["Tabs"];
    _Gauge = layout["Gauge"];
    _Quest = layout["Quest"];
    _Shortcuts = layout["Shortcuts"];
    _Buffs = layout["Buffs"];
    for (const char* name : {"Gold", "Quest", "Gauge"})
        ToastMgr::KeepClear(layout[name].As<Node>());
    for (const char* name : {"Gold", "Power", "Quest"})
        _Lifted.emplace_back(layout[name].As<Node>());
    // The cats' bubbles keep off the plate, the shortcuts and the row of buffs, which would hide their lines.
    for (const char* name : {"Gauge/StageList", "Buffs/Active0", "Buffs/Active1", "Buffs/Active2", "Buffs/Active3",
                             "Shortcuts/HotTime", "Shortcuts/HotTimeBubble"})
        SkillSpeech::KeepClear(layout[name].As<Node>());
    for (Node& column : _Shortcuts->GetNode().Children())
        if (column.GetFlow()._Kind == FlowKind::column)
            SkillSpeech::KeepClear(column);

    _Tween.Stage->_OnFinished = _Tween.WorldMap->_OnFinished = [this](Tween& tween) { TweenEnd(tween); };
    _Tabs->SetRisers(layout.All("Rise"));
    _Quest->SetStageClearHint(layout["Gauge/Hint"]);
    layout.OnClick("Gold", &StageUIMgr::ToolTip_Gold);
    layout.OnClick("Power", &StageUIMgr::ToolTip_Power);
}

StageTabBar& StageUIMgr::GetTabs() const
{
    return *_Tabs;
}

void StageUIMgr::Start()
{
    Item::AddListener(Item::Gold, *this, &StageUIMgr::ChangeItem2);
    PowerFactor::AddListener(PowerFactor::ChangeKey, *this, &StageUIMgr::ChangePower);
    PowerFactor::SetPower();
    // A number that makes way for the others in flight does not land on the shortcuts beside the sky, nor on the
    // balances and the quest, which a panel lifts into the sky.
    if (EffectMgr* effects = EffectMgr::Find()) {
        for (Node& column : _Shortcuts->GetNode().Children())
            effects->KeepClear(column);
        for (const Ref<Node>& node : _Lifted)
            effects->KeepClear(*node);
    }
    OrvekMgr::Restore(); // TutorialMgr takes the answer, and calls IntroEnd.
}

void StageUIMgr::IntroEnd()
{
    CheckRedDot();
    // The hooked fish rises with the view, so that the panel does not hide it, and the cat's figure shrinks onto its
    // seat, so that the top bar does not hide its raised rod. They join before the page left on the way out opens
    // again, so that they rise with it too.
    if (const HookedFish* fish = HookedFish::Find(); fish && fish->Lift())
        _Tabs->AddRiser(*fish->Lift());
    for (const Ref<Tween>& lift : UnitCat::Instance().Lifts())
        _Tabs->AddRiser(*lift);
    CheckPrevScene();
    FailGuideMgr::Instance().Check_Open();
    FishingMgr::Instance().SetBackground();
    UnitCat::Instance().Init();
    FishingMgr::Instance().SetColleague();
    FishingMgr::Instance().SetSwimFish();
    Notice::HideLoading();
    AnimationMgr::Instance().SetLabel(Player::GetChapterNow());
    AnimationMgr::Instance().Show(AnimationMgr::TitleCard, WhileAlive(*this, [this] { AutoCasting(); }));
    _Tween.Stage->PlayForward();
}

void StageUIMgr::AutoCasting()
{
    if (!_Moving)
        Notice::HideWaiting();
    if (Attendance::CanClaim())
        PopupMgr::ShowInTurn(AttendanceMgr::Instance(), [] { AttendanceMgr::Instance().Show(); });
    if (SpecialAttendance::CanClaim())
        PopupMgr::ShowInTurn(SpecialAttendanceMgr::Instance(), [] { SpecialAttendanceMgr::Instance().Show(); });
    PowerFactor::SetPower();
    _Cast = true;
    TutorialMgr::Instance().CheckSkill();
    TutorialMgr::Instance().CheckRescue();
    StageProgress::CheckContentsOpen();
    FishingMgr::Instance().SetCasting();
}

void StageUIMgr::CheckRedDot()
{
    for (const int key : {Item::FreeDia, Item::Dia, Item::Gold, Item::ColleagueMaterial, Item::FireStone,
                          Item::WaterStone, Item::WindStone, Item::LandStone, Item::Exp, Item::LakeTicket,
                          Item::PlanetTicket, Item::HuntTicket, Item::CollectTicket, Item::SanctuaryTicket,
                          Item::MineTicket, Item::BattleTicket, Item::StoreCounter0, Item::StoreCounter1})
        Item::CheckRedDot(key);
}

void StageUIMgr::CheckPrevScene()
{
    if (const int mode = SystemMgr::GetSceneIDX(); mode >= 0 && mode < ExplorePage::Count)
        _Tabs->OpenAt(StageTab::Explore, mode);
    SystemMgr::SetSceneIDX(SystemMgr::NoSceneIDX);
}

void StageUIMgr::Show()
{
    BottomMgr::Instance().Show(false);
    Open();
    SetScreen();
}

void StageUIMgr::Hide()
{
    BottomMgr::Instance().Hide();
    _Quest->StopListening();
    _Tabs->CloseTab();
    Close();
}

void StageUIMgr::SetScreen()
{
    _GoldIcon->SetPicture(Item::GetTexture(Item::Gold));
    _Shortcuts->SetScreen();
    SetGuideQuest();
    SetBuffItem();
    _Gauge->SetScreen(); // Last, since the auto-boss may leave at once.
}

void StageUIMgr::SetGameState(GameState state)
{
    Notice::ShowWaiting(true);
    _NextState = state;
    _Moving = true;
    if (_GameState == GameState::Stage) {
        Hide();
        _Tween.Stage->PlayReverse();
    } else {
        _Tween.WorldMap->PlayReverse();
    }
    EquipChangeMgr::Instance().Hide();
}

void StageUIMgr::TweenEnd(const Tween& tween)
{
    if (tween.IsForward())
        EnterView();
    else
        LeaveView();
}

void StageUIMgr::LeaveView()
{
    if (_GameState == GameState::WorldMap)
        WorldMapMgr::Instance().Hide();
    _GameState = _NextState;
    switch (_GameState) {
    case GameState::Stage: ReturnToStage(); break;
    case GameState::Boss: SystemMgr::MoveScene(SceneName::Boss); break;
    case GameState::WorldMap:
        CameraOnOff(false);
        SpaceMgr::Instance().CameraOnOff(true);
        _Tween.WorldMap->PlayForward();
        break;
    case GameState::Zodiac:
        _Moving = false;
        Notice::HideWaiting();
        ZodiacMgr::Instance().Show();
        break;
    default:
        Player::SetChapterNow(Player::GetNextChapter(), false);
        Player::SetStageNow(Player::GetNextStage(), false);
        SystemMgr::MoveScene(NameOf(_GameState));
    }
}

void StageUIMgr::ReturnToStage()
{
    if (Player::GetNextChapter() == Player::GetChapterNow() && Player::GetNextStage() == Player::GetStageNow()) {
        Notice::HideWaiting();
        CameraOnOff(true);
        SpaceMgr::Instance().CameraOnOff(false);
        _Tween.Stage->PlayForward();
        return;
    }
    Player::SetChapterNow(Player::GetNextChapter(), true);
    Player::SetStageNow(Player::GetNextStage(), true);
    Player::SetLeast(0, true);
    SystemMgr::MoveScene(SceneName::Stage);
}

void StageUIMgr::EnterView()
{
    _Moving = false;
    if (_GameState == GameState::WorldMap) {
        ResourceMgr::PlayBGM("music_starmake");
        Notice::HideWaiting();
        WorldMapMgr::Instance().Show();
    } else {
        ResourceMgr::PlayBGM("music_stagescene");
        Show();
    }
}

void StageUIMgr::CheckSkinTime()
{
    if (_Moving) // The reload would undo the move. The next landing looks again.
        return;
    const bool catExpired = Skin::IsExpired(Player::GetSkin());
    const bool rodExpired = FishingRodSkin::IsExpired(Player::GetFishingRodSkin());
    if (catExpired)
        Player::SetSkin(Skin::BaseSkin, true);
    if (rodExpired)
        Player::SetFishingRodSkin(FishingRodSkin::BaseSkin, true);
    if (catExpired || rodExpired)
        SystemMgr::MoveScene(SceneName::Stage);
}

void StageUIMgr::TabSelect(StageTab tab, bool guide)
{
    _Tabs->TabSelect(tab, guide);
}

void StageUIMgr::Tab_Gacha()
{
    _Tabs->Click_Tab(StageTab::Gacha);
}

void StageUIMgr::SetDotList()
{
    _Gauge->SetDotList();
}

void StageUIMgr::SetGuideQuest()
{
    _Quest->SetGuideQuest();
}

void StageUIMgr::SetBuffItem()
{
    _Buffs->SetBuffItem();
}

void StageUIMgr::ChangeItem2()
{
    _Label.Gold->SetText(SystemMgr::GetDoubleString(Item::GetValue(Item::Gold), true));
}

void StageUIMgr::ChangePower()
{
    _Label.Power->SetText(SystemMgr::GetDoubleString(PowerFactor::GetPower(), true));
}

void StageUIMgr::Update()
{
    if (!PrefsMgr::GetUnitsHint())
        ExplainUnits();
}

void StageUIMgr::ExplainUnits()
{
    // A count of a thousand or more ends in the letter of its power of a thousand. A new player meets the first one
    // here, on the power or the gold, and is told once what the letters mean: once the stage stands clear of the
    // screens due at the start, the tutorials and other hints, so that it covers none of them.
    const auto hasLetter = [](const Label& label) {
        const std::string& text = label.Text();
        return !text.empty() && text.back() >= 'A' && text.back() <= 'Z';
    };
    const bool clear = _Cast && IsOpen() && PopupMgr::PopupCnt() == 0 && PopupMgr::IsTurnOver() &&
                       !TutorialMgr::Instance().isTuto() && !GuideToastMgr::Instance().isActive();
    if (clear && (hasLetter(*_Label.Power) || hasLetter(*_Label.Gold))) {
        PrefsMgr::SetUnitsHint(true);
        Notice::GuideToast(CSVMgr::GetString("Units_Info", Format("{0:n0}", 1000)));
    }
}

void StageUIMgr::ToolTip_Gold()
{
    ToolTipMgr::ShowAt(_GoldIcon->GetNode(), Resource(DataType::Item, Item::Gold));
}

void StageUIMgr::ToolTip_Power()
{
    PlayClick();
    Notice::ToastKey("Power_msg_1");
}

} // namespace wl
