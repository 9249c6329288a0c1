#include "scenes/stage/boss/BossScreen.h"

#include "model/stage/Boss.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/boss/BossFightMgr.h"
#include "scenes/stage/combat/HookedFish.h"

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
    const HookedFish& boss = HookedFish::Instance();
    SetHP(boss.GetMaxHP(), boss.GetMaxHP());
    _Slider.Trail->SetValue(1);
    _Label.Name->SetText(Boss::GetName(BossFightMgr::GetBossKey()));
    _Element->SetSprite(UnitFish::GetElementIcon(boss.GetAttribute()));
    StartClock(limit);
}

void BossScreen::SetHP(double now, double max)
{
    _Label.HP->SetText(SystemMgr::GetDoubleString(std::max(now, 0.0), true));
    _Slider.HP->SetValue(now / max);
}

void BossScreen::Update()
{
    RunScreen::Update();
    if (Get_Start())
        _Slider.Trail->SetValue(Lerp(_Slider.Trail->Value(), _Slider.HP->Value(), TrailPace));
}

} // namespace wl
