/*
 * Runs the shared heart screen with the heart supplied for the intro, then hands over to the
 * tutorial.
 */
#include "scenes/stage/starmaking/StarHeartTutoMgr.h"

#include "model/stage/Chapter.h"
#include "model/stage/NextStar.h"
#include "scenes/core/kit/Look.h"
#include "scenes/stage/story/TutorialMgr.h"

namespace wl {

WL_ELEMENT(StarHeartTutoMgr);

int StarHeartTutoMgr::GetChapter() const
{
    return Chapter::GetChapter();
}

Resource StarHeartTutoMgr::GetCost()
{
    return NextStar::SupplyIntroHeart();
}

void StarHeartTutoMgr::Click_Confirm()
{
    PlayClick();
    // Spent only now, on confirming; the screen itself just counts.
    _Cost.Use();
    Close();
    TutorialMgr::Instance().Intro();
}

} // namespace wl
