/*
 * Keeps the main stage's fishing loop going: the end of a cast hooks the stage's current fish and
 * starts the fight, and the end of a landing pays for it, casts again and refreshes the dots.
 * Beside that loop, the frame update measures the time since the player's offline stamp against
 * the two limits read in `Start`, and draws the offline button from it.
 */
#include "scenes/stage/pier/StageMgr.h"

#include "model/core/Config.h"
#include "model/core/Player.h"
#include "model/stage/CatchReward.h"
#include "model/stage/Stage.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/OfflineMgr.h"
#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/effects/EffectMgr.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

WL_ELEMENT(StageMgr);

void StageMgr::Bind(Layout& layout)
{
    _Button = layout["Offline"];
    layout.OnClick("Offline", &StageMgr::Click_Offline);
}

void StageMgr::Start()
{
    _OfflineMinimum = Config::GetValue("Offline_MinimumTime");
    _OfflineMaximum = Config::GetValue("Offline_MaximumTime");
}

void StageMgr::Update()
{
    const double elapsed = SystemMgr::GetTimestamp() - Player::GetOffline();
    _Button->SetActive(elapsed > _OfflineMinimum);
    // Empty before the first frame, `_OfflineFull` differs from both true and false, so the
    // picture is set once at the start and later only when `full` changes.
    if (const bool full = elapsed >= _OfflineMaximum; std::exchange(_OfflineFull, full) != full)
        _Button->SetSprite(full ? "of_img03_2" : "of_img02_2");
}

void StageMgr::Click_Offline()
{
    ResourceMgr::PlayFX("OfflineReceive");
    OfflineMgr::Instance().Show();
}

void StageMgr::CastingEnd()
{
    ResourceMgr::PlayFX("CastingEnd");
    const std::string& fishKey = Stage::GetFishKey();
    Hook(fishKey, Stage::GetFishSize());
    SetFighting();
}

void StageMgr::LandingEnd()
{
    const int count = Skill::CheckMultiShot() ? 2 : 1;
    // The landed fish's key and gold are read before `CastAgain` begins the next round.
    EffectMgr::Instance().AddRewards(CatchReward::PayLanded(_UnitFish->GetKey(), count, _UnitFish->GetRillingGold()));
    CastAgain();
    StageUIMgr::Instance().SetDotList();
    StageUIMgr::Instance().CheckSkinTime();
}

void StageMgr::RewardSwimFish(const std::string& fishKey)
{
    EffectMgr::Instance().AddRewards(CatchReward::PaySwimmer(fishKey));
}

} // namespace wl
