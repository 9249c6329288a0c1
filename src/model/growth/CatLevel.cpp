#include "model/growth/CatLevel.h"

#include "model/core/Accumulate.h"
#include "model/core/Item.h"
#include "model/growth/EXP.h"
#include "model/growth/Require.h"

namespace wl {

int CatLevel::GetLevel()
{
    return Accumulate::GetData(Stat::Cat_LevelUp);
}

Resource CatLevel::GetCost()
{
    return {DataType::Item, Item::Exp, static_cast<double>(EXP::GetEXP(GetLevel()))};
}

bool CatLevel::LevelUp()
{
    constexpr int PointsPerLevel = 3;

    const Resource cost = GetCost();
    if (!Require(GetLevel() < EXP::GetCnt(), "UI_colleague_msg_01") || !cost.Check(true))
        return false;

    cost.Use();
    Accumulate::AddData(Stat::Cat_LevelUp, 1);
    Item::AddValue(Item::LevelPoint, PointsPerLevel);
    return true;
}

} // namespace wl
