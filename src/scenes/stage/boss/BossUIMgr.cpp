/*
 * Opens a main stage's boss fight: an intro plays, and its end either casts or first shows a
 * guide. It also supplies the title and time limit, and moves the player's saved place on after a
 * win.
 */
#include "scenes/stage/boss/BossUIMgr.h"

#include "model/core/Player.h"
#include "model/stage/Boss.h"
#include "scenes/core/Kit.h"
#include "scenes/core/parts/AnimationMgr.h"
#include "scenes/stage/boss/BossFightMgr.h"
#include "scenes/stage/guides/BattleGuideMgr.h"

namespace wl {

WL_ELEMENT(BossUIMgr);

namespace {

/// The boss with which a mini-game first appears. Closing its guide casts.
struct FirstMiniGame {
    std::string_view _BossKey;
    BattleGuideMgr::Guide _Guide;
};

// Matched by the exact text of the boss's key. A boss without a row casts straight away.
constexpr FirstMiniGame FirstMiniGames[] = {
    {"5", BattleGuideMgr::Way},
    {"10", BattleGuideMgr::Timing},
    {"15", BattleGuideMgr::Slide},
    {"20", BattleGuideMgr::Drawing},
};

bool IsNormalBoss()
{
    return Boss::GetBossType(BossFightMgr::GetBossKey()) == BossType::Normal;
}

} // namespace

void BossUIMgr::Start()
{
    SetScene();
    // The intro can outlast this screen, so WhileAlive guards the callback.
    AnimationMgr::Instance().Show(IsNormalBoss() ? AnimationMgr::BossIntro : AnimationMgr::MiniGameIntro,
                                  WhileAlive(*this, [this] { AutoCasting(); }));
    SlideIn();
}

void BossUIMgr::AutoCasting()
{
    const auto guide = std::ranges::find(FirstMiniGames, BossFightMgr::GetBossKey(), &FirstMiniGame::_BossKey);
    if (guide == std::end(FirstMiniGames))
        return BossScreen::AutoCasting();
    Notice::HideWaiting();
    BattleGuideMgr::Instance().Show(guide->_Guide);
}

double BossUIMgr::GetTime()
{
    const double time = GetTimeLimit();
    // The stat is a percentage of the whole limit: 150 turns 60 seconds into 90.
    return IsNormalBoss() ? time : Player::GetStat(Stat::hos_time_inc) / 100 * time;
}

void BossUIMgr::SetScreen()
{
    // Stages count from 0 but are shown from 1.
    _Title->SetText(CSVMgr::GetString("StageBoss", Player::GetStageNow() + 1));
    StartFight(GetTime());
}

void BossUIMgr::MoveToNext()
{
    // The next stage is the current one after a loss, and then nothing is written.
    if (Player::GetNextChapter() == Player::GetChapterNow() && Player::GetNextStage() == Player::GetStageNow())
        return;
    Player::SetChapterNow(Player::GetNextChapter(), true);
    Player::SetStageNow(Player::GetNextStage(), true);
    Player::SetLeast(0, true);
}

} // namespace wl
