/*
 * Fills the popup with the tier's picture, name, colour and info, and keeps the tier until Reward
 * needs it.
 */
#include "scenes/modes/boss/ChallengeResultMgr.h"

#include "model/growth/Tier.h"
#include "model/modes/Trials.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

WL_ELEMENT(ChallengeResultMgr);

void ChallengeResultMgr::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Info"]};
    _Texture = layout["Picture"];
}

void ChallengeResultMgr::Show(int tier)
{
    _Tier = tier;
    _Texture->SetPicture(Tier::GetTexture(tier));
    _Label.Name->SetText(Tier::GetName(tier));
    _Label.Name->SetColor(Palette::Tier(tier));
    _Label.Info->SetKey(Tier::GetInfo(tier));
    Open();
}

void ChallengeResultMgr::Reward()
{
    // The win is booked before the return to the stage.
    Trials::WinChallenge(_Tier);
    RunScreen::Instance().ReturnToStage();
}

} // namespace wl
