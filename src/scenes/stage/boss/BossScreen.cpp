/*
 * Presents the boss's health and ties an optional mini-game to the fight. ResistingFish pushes
 * health in through SetHP, and Update lets a trail follow the bar. The fish must be set up before
 * ShowBoss, which reads its maximum health and element.
 */
#include "scenes/stage/boss/BossScreen.h"

#include "model/core/Player.h"
#include "model/stage/Boss.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/boss/BossFightMgr.h"
#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/minigames/MiniGame.h"

namespace wl {

namespace {

/// The share of the gap to the health bar that the trail closes in a frame.
constexpr float TrailPace = 0.02f;

} // namespace

void BossScreen::BeforeBind(Attributes& attributes, Layout& layout)
{
    RunScreen::BeforeBind(attributes, layout);
    _Label = {layout["BossHP"], layout["BossName"]};
    _Slider = {layout["BossHealth"], layout["BossTrail"]};
    _Element = layout["Element"];
}

void BossScreen::StartFight(double limit)
{
    ShowBoss();
    StartClock(limit);
}

void BossScreen::ShowBoss()
{
    const HookedFish& boss = HookedFish::Instance();
    SetHP(boss.GetMaxHP(), boss.GetMaxHP());
    // Set outright, since Update would only creep towards a full bar.
    _Slider.Trail->SetValue(1);
    _Label.Name->SetText(Boss::GetName(BossFightMgr::GetBossKey()));
    _Element->SetSprite(UnitFish::GetElementIcon(boss.GetAttribute()));
    _MiniGame = MiniGame::Of(Boss::GetBossType(BossFightMgr::GetBossKey()));
    if (_MiniGame)
        _MiniGame->Show(*this);
}

void BossScreen::Hide(Action action)
{
    // The member is emptied first, so GetMiniGame is already null while the game hides, and a
    // second Hide leaves it alone.
    if (const Ref<MiniGame> game = std::exchange(_MiniGame, {}))
        game->Hide();
    RunScreen::Hide(std::move(action));
}

MiniGame* BossScreen::GetMiniGame() const
{
    return _MiniGame.Get();
}

int BossScreen::GetMissionLength() const
{
    return Boss::GetDiffilculty(BossFightMgr::GetBossKey(), Boss::TasksPerMission);
}

void BossScreen::MissionWon(int tasks)
{
    // The stat is a percentage for each task: 50 with 3 tasks gives 1.5.
    UnitCat::Instance().UseSkill(Skill::BasicAttack, Player::GetStat(Stat::hos_dmg_inc) / 100 * tasks);
}

void BossScreen::SetHP(double now, double max)
{
    _Label.HP->SetText(SystemMgr::GetDoubleString(std::max(now, 0.0), true));
    _Slider.HP->SetValue(now / max);
}

void BossScreen::Update()
{
    RunScreen::Update();
    // After a drop from 1 to 0.5 the trail goes to 0.99, then 0.9802.
    if (IsOpen())
        _Slider.Trail->SetValue(Lerp(_Slider.Trail->Value(), _Slider.HP->Value(), TrailPace));
}

} // namespace wl
