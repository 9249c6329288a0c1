/*
 * Opens one list for two tables of stats. The popup keeps which table was asked for, and each row
 * reads that choice back from it to pick its names and ranges.
 */
#include "scenes/growth/lines/AbilityInfoMgr.h"

#include "model/growth/ColleagueAbility.h"
#include "model/growth/PromotionStat.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/GrowthText.h"

namespace wl {

WL_ELEMENT(AbilityInfoMgr);
WL_ELEMENT(AbilityItem);

void AbilityInfoMgr::Show(bool promotion)
{
    // Stored before the list is set, because the rows ask GetPromotion when they draw themselves.
    _Promotion = promotion;
    Open();
    ScrollSet(AllLists, promotion ? PromotionStat::GetStatTypeCnt() : ColleagueAbility::GetAbilityCnt(), true);
}

void AbilityItem::Bind(Layout& layout)
{
    _Name = layout["Name"];
    _Range = layout["Value"];
}

// The table class must offer GetStatType, GetMinValue and GetMaxValue. The row number picks the
// stat, and the stat picks both ends of the range.
template <class Table>
void AbilityItem::SetRange()
{
    const Stat stat = Table::GetStatType(_Num);
    _Name->SetText(StatName(stat));
    _Range->SetText(Format("{0} ~ {1}", SystemMgr::StatString(stat, Table::GetMinValue(stat)),
                           SystemMgr::StatString(stat, Table::GetMaxValue(stat))));
}

void AbilityItem::SetScreen()
{
    if (AbilityInfoMgr::Instance().GetPromotion())
        SetRange<PromotionStat>();
    else
        SetRange<ColleagueAbility>();
}

} // namespace wl
