#include "scenes/stage/boss/BossFightMgr.h"

#include "engine/layout/Attributes.h"
#include "engine/render/Picture.h"
#include "model/core/Player.h"
#include "model/stage/Boss.h"
#include "model/stage/Fish.h"
#include "model/stage/Stage.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/boss/ResistingFish.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

namespace {

/// A boss that has the picture of a common fish is its giant form, this wide.
constexpr float GiantWidth = 320;

} // namespace

void BossFightMgr::BeforeBind(Attributes& attributes, Layout& layout)
{
    RunMgr::BeforeBind(attributes, layout);
    attributes.Read("pixelShare", _PixelShare);
    _Entrance = layout["Entrance"];
    _ParticleSystem = layout["Landed"];
}

const std::string& BossFightMgr::GetBossKey()
{
    return Stage::GetBossKey(Player::GetChapterNow(), Player::GetStageNow());
}

bool BossFightMgr::HasEnded() const
{
    return GetFishingState() == FishingState::Landing || RunMgr::HasEnded();
}

void BossFightMgr::CastingEnd()
{
    ResourceMgr::PlayFX("CastingEnd");
    ResistingFish::Instance().SetBossKey(GetBossKey());
    const std::string& fishKey = Boss::GetFishKey(GetBossKey());
    const Picture& picture = *Fish::GetTexture(fishKey);
    // A share of the pixel size is cut to whole pixels.
    const float size = _PixelShare > 0 ? std::floor(_PixelShare * picture._Size.x * picture._Density) / picture._Size.x
                                       : std::max(GiantWidth / picture._Size.x, 1.0f);
    Hook(fishKey, size);
    SetBoss();
}

void BossFightMgr::SetBoss()
{
    EnterBoss();
    _Entrance->Play(); // The fight does not wait for it.
    BossEnd();
}

void BossFightMgr::BossEnd()
{
    MoveStop(false);
    RunScreen::Instance().Show();
    ResistingFish::Instance().ResistStart();
    SetFighting();
}

void BossFightMgr::SetLanding()
{
    _ParticleSystem->Play();
    RunScreen::Instance().Hide();
    ResistingFish::Instance().ResistStop();
}

void BossFightMgr::SetFail()
{
    ResistingFish::Instance().ResistStop();
    RunMgr::SetFail();
}

} // namespace wl
