#include "scenes/modes/result/ExploreResultMgr.h"

#include "model/core/Player.h"
#include "model/modes/ExploreMode.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

WL_ELEMENT(ExploreResultMgr);

void ExploreResultMgr::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Amount"]};
    _Cell = layout["Reward"];
    // The line under it asks for a tap anywhere, so the reward is no button of its own.
    layout.OnClick("Reward", layout["Receive"].As<Button>()._OnClick);
}

void ExploreResultMgr::Show(const Resource& reward, int chapter)
{
    _Reward = reward;
    _Chapter = chapter;
    _Cell->SetItem(reward);
    _Cell->SetAmount({});
    _Label.Name->SetText(reward.GetName());
    _Label.Amount->SetText("x " + SystemMgr::GetDoubleString(reward.GetDataValue(), true));
    Open();
}

void ExploreResultMgr::Reward()
{
    ExploreMode::OfChapter(_Chapter).Settle(Player::GetStageNow(), _Reward);
    RunScreen::Instance().ReturnToStage();
}

} // namespace wl
