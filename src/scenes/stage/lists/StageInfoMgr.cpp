/*
 * Opens a popup on one stage. `Show` fills the title and the income and stores the catch list,
 * from which each scroll item then reads its own row by `_Num`.
 */
#include "scenes/stage/lists/StageInfoMgr.h"

#include "model/stage/StageYield.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/lists/IdleIncome.h"

namespace wl {

WL_ELEMENT(StageInfoMgr);
WL_ELEMENT(StageInfoItem);

void StageInfoMgr::Bind(Layout& layout)
{
    _Title = layout["Title"];
    _Income = layout["Income"];
}

void StageInfoMgr::Show(int stage)
{
    _Title->SetText(CSVMgr::GetString("Stage", stage + 1));
    _Income->SetStage(stage);
    // Stored before the list opens, since `GetReward` throws for an index outside it.
    _Reward = StageYield::GetCatchList(stage);
    Open([this] { ScrollSet(0, static_cast<int>(_Reward.size()), true); });
}

void StageInfoItem::Bind(Layout& layout)
{
    _Reward = layout["Reward"];
    _Chance = layout["Chance"];
}

void StageInfoItem::SetScreen()
{
    const Resource& reward = StageInfoMgr::Instance().GetReward(_Num);
    _Reward->SetItem(reward, "{0}");
    // A negative chance leaves the label empty, while 12.5 reads "12.5%".
    _Chance->SetText(reward.GetTemp() < 0 ? "" : Format("{0:0.##}%", reward.GetTemp()));
}

} // namespace wl
