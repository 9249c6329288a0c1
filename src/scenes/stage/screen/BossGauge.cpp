/*
 * Draws the way to the boss and starts the fight, by tap or by itself. `SetScreen` fills the plate
 * for the current stage and builds the dots, then hands over to `SetDotList`, which is the refresh
 * for later catches too. That refresh ends in the auto-boss check, so a mere redraw can change the
 * game state. The switch lives in the preferences, and `AutoMark` mirrors it.
 */
#include "scenes/stage/screen/BossGauge.h"

#include "engine/layout/LayoutLibrary.h"
#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/stage/Chapter.h"
#include "model/stage/Stage.h"
#include "model/stage/StageProgress.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/lists/StageListMgr.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

WL_ELEMENT(StageDot);
WL_ELEMENT(BossGauge);

namespace {

const char* BossSprite(bool miniGame, bool ready)
{
    if (miniGame)
        return ready ? "m_g_icon07" : "m_g_icon06";
    return ready ? "m_g_icon05" : "m_g_icon04";
}

} // namespace

void StageDot::Bind(Layout& layout)
{
    _Sprite = layout["Picture"];
    _ParticleSystem = layout["Glow"];
}

void StageDot::SetDot(bool on)
{
    _Sprite->SetSprite(on ? "m_g_04" : "m_g_02");
    _ParticleSystem->SetActive(on);
    if (on)
        _ParticleSystem->Play();
}

void BossGauge::Bind(Layout& layout)
{
    _Label = {layout["Chapter"], layout["Stage"]};
    // Filled by position, so the order must match the members of `_Obj` in the header.
    _Obj = {layout["Dots"], layout["Ready"], layout["MiniGameReady"], layout["AutoMark"]};
    _ChapterPicture = layout["ChapterPicture"];
    _BossButton = layout["Boss"];
    _Catches = layout["Catches"];
    layout.OnClick("StageList", &BossGauge::Click_StageList);
    layout.OnClick("Boss", &BossGauge::Click_Boss);
    layout.OnClick("BossAuto", &BossGauge::Click_BossAuto);
}

void BossGauge::SetScreen()
{
    _ChapterPicture->SetPicture(Chapter::GetTexture(Player::GetChapterNow(), Chapter::PanelPicture));
    _Label.Chapter->SetText(Chapter::GetName(Player::GetChapterNow()));
    _Label.Stage->SetText(Stage::GetName(Player::GetStageNow()));
    _Obj.AutoMark->SetActive(PrefsMgr::GetBossAuto());
    CreateDotList();
    SetDotList();
}

void BossGauge::CreateDotList()
{
    _Obj.Dots->DestroyChildren();
    // The references go together with the nodes just destroyed, so that `SetDotList` does not
    // reach old dots.
    _DotList.clear();
    const int needed = Stage::GetFishingLeast();
    const float length = _Obj.Dots->Size().x;
    // The dots mark the inner boundaries, with x measured from the middle. For 5 catches on a bar
    // 100 long, four dots stand at -30, -10, 10 and 30. For 1 catch the `max` still gives one dot,
    // at the right end, 50.
    for (int catches = 1; catches <= std::max(needed - 1, 1); ++catches) {
        Node& dot = Instantiate("Stage/StageDot", *_Obj.Dots);
        dot.SetPosition({length * float(catches) / float(needed) - length / 2, 0});
        _DotList.emplace_back(dot.Get<StageDot>());
    }
}

void BossGauge::SetDotList()
{
    const bool miniGame = StageProgress::HasMiniGameBoss();
    const bool ready = StageProgress::IsBossReady();
    _Catches->SetValue(StageProgress::GetCatchShare());
    _BossButton->SetSprite(BossSprite(miniGame, ready));
    _Obj.Ready->SetActive(ready && !miniGame);
    _Obj.MiniGameReady->SetActive(ready && miniGame);
    // Away from the newest stage the auto-boss is switched off, in the preferences as well, and
    // the dots are left as they are.
    if (!StageProgress::IsNewest()) {
        SetBossAuto(false);
        return;
    }
    // Dot `i` closes catch `i + 1`: after 3 catches dots 0, 1 and 2 are lit.
    for (int i = 0; i < std::ssize(_DotList); ++i)
        _DotList[i]->SetDot(i < Player::GetLeast());
    // Comes last, since it may leave for the fight, and the gauge is fully drawn by then.
    CheckBossAuto();
}

void BossGauge::SetBossAuto(bool on)
{
    PrefsMgr::SetBossAuto(on);
    _Obj.AutoMark->SetActive(on);
}

void BossGauge::CheckBossAuto()
{
    StageUIMgr& screen = StageUIMgr::Instance();
    // `IsMoving` keeps a refresh during a change of state from asking for the boss again.
    if (PrefsMgr::GetBossAuto() && StageProgress::IsBossReady() && !screen.IsMoving())
        screen.SetGameState(GameState::Boss);
}

void BossGauge::Click_StageList()
{
    PlayClick();
    StageListMgr::Instance().Show();
}

void BossGauge::Click_Boss()
{
    PlayClick();
    // A ready boss starts on any stage. If it is not ready, an older stage explains itself with a
    // toast, and the newest one does nothing, as its gauge shows the catches still needed.
    if (StageProgress::IsBossReady())
        StageUIMgr::Instance().SetGameState(GameState::Boss);
    else if (!StageProgress::IsNewest())
        Notice::ToastKey("StageBoss_msg_1");
}

void BossGauge::Click_BossAuto()
{
    PlayClick();
    // Switching off works on any stage, switching on only on the newest, where `SetDotList` would
    // not undo it. A boss that is already ready starts at once.
    if (PrefsMgr::GetBossAuto()) {
        SetBossAuto(false);
    } else if (StageProgress::IsNewest()) {
        SetBossAuto(true);
        CheckBossAuto();
    } else {
        Notice::ToastKey("StageBoss_msg_1");
    }
}

} // namespace wl
