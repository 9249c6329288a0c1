/*
 * Drives the loop of cast, fight and landing, and ties the fish's health to the battle screen. The
 * screen owns the score and the mission length, the fish reads its full health from there, and won
 * tasks come back to it as damage.
 */
#include "scenes/modes/battle/BattleMgr.h"

#include "model/core/ResourceMgr.h"
#include "model/core/SystemMgr.h"
#include "model/stage/Stage.h"
#include "scenes/modes/battle/BattleUIMgr.h"
#include "scenes/stage/combat/UnitCat.h"

namespace wl {

/// Its stats give no player an edge: it moves at the plain pace.
class BattleCat : public UnitCat {
    static constexpr double PlainPace = 100;

    double AttackSpeed() const override { return PlainPace; }
    double ReadySpeed() const override { return PlainPace; }
};

WL_ELEMENT(BattleMgr);
WL_ELEMENT(BattleCat);
WL_ELEMENT(BattleFish);

void BattleMgr::CastingEnd()
{
    ResourceMgr::PlayFX("CastingEnd");
    Hook(Stage::GetFishKey());
    SetFighting();
    BattleUIMgr::Instance().Show();
}

void BattleMgr::SetLanding()
{
    BattleUIMgr::Instance().Hide();
}

void BattleMgr::LandingEnd()
{
    _UnitFish->MarkCaught();
    // The score rises before the next cast, because the next mission's length is worked out from
    // it.
    BattleUIMgr::Instance().Add_Score();
    CastAgain();
}

void BattleMgr::OnDestroy()
{
    SystemMgr::SetTimeScale(1);
}

double BattleFish::GetMaxHP() const
{
    return BattleUIMgr::Instance().GetMissionLength();
}

void BattleFish::SetProgressBar()
{
    HookedFish::SetProgressBar();
    BattleUIMgr::Instance().SetHP(_HP, GetMaxHP());
}

void BattleFish::SetDamage(int damage)
{
    // A fish already at zero takes no more, so its death is not checked for again.
    if (_HP <= 0)
        return;
    TakeDamage(damage);
    DamageEffect(DamageType::Damage, damage);
    SetProgressBar();
    CheckDeath();
}

} // namespace wl
