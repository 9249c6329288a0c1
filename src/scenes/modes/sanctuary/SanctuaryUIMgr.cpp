/*
 * Adds up the damage that the fish reports and shows it with its worth in stones. SetScreen starts
 * the clock, SetDamage redraws after a hit that counts, and TimeOut records the total and passes
 * the reward on to ExploreResultMgr.
 */
#include "scenes/modes/sanctuary/SanctuaryUIMgr.h"

#include "model/modes/SanctuaryScore.h"
#include "model/stage/ChapterKey.h"
#include "scenes/core/Kit.h"
#include "scenes/modes/result/ExploreResultMgr.h"

namespace wl {

WL_ELEMENT(SanctuaryUIMgr);

void SanctuaryUIMgr::Bind(Layout& layout)
{
    _Label = {layout["Damage/Value"], layout["Stones/Value"]};
}

void SanctuaryUIMgr::Start()
{
    SetScene();
    ShowTitleCard();
}

void SanctuaryUIMgr::SetScreen()
{
    _Title->SetKey("Sanctuary");
    DrawScore();
    StartClock(GetTimeLimit());
}

void SanctuaryUIMgr::SetDamage(double damage)
{
    if (!Get_Start())
        return;
    _Damage += damage;
    DrawScore();
}

void SanctuaryUIMgr::DrawScore()
{
    _Label.Damage->SetText(SystemMgr::GetDoubleString(_Damage, true));
    _Label.Stones->SetText(SystemMgr::GetDoubleString(SanctuaryScore::GetReward(_Damage).GetDataValue(), true));
}

void SanctuaryUIMgr::TimeOut()
{
    Finish();
    SanctuaryScore::Record(_Damage);
    // The same conversion as in DrawScore, so the pay matches the stones on the screen.
    ExploreResultMgr::Instance().Show(SanctuaryScore::GetReward(_Damage), ChapterKey::Sanctuary);
}

} // namespace wl
