/*
 * Turns package rows into lists of resources to grant or to show. GetRewardBox builds on
 * GetReward, so a card resolves the month's skins just as the grant does.
 */
#include "model/shop/Package.h"

#include "model/core/Item.h"
#include "model/core/ResourceCells.h"
#include "model/core/SystemMgr.h"

namespace wl {

namespace {

int ThisMonth()
{
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(SystemMgr::GetDateTime()));
    return static_cast<int>(static_cast<unsigned>(today.month()));
}

bool IsDia(const Resource& reward)
{
    return reward.GetDataType() == DataType::Item &&
           (reward.GetDataKey() == Item::FreeDia || reward.GetDataKey() == Item::Dia);
}

} // namespace

void Package::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const int key = cells.Int();
    _CSV.Add(key, ReadResources(cells, SlotCnt));
}

std::vector<Resource> Package::GetReward(int key)
{
    // Working on a copy leaves the negative key in the table, so the month is looked up anew on
    // each call. In March a skin with key -1 becomes key 3.
    std::vector<Resource> rewards = _CSV.At(key);
    for (Resource& reward : rewards) {
        const DataType type = reward.GetDataType();
        if ((type == DataType::Skin || type == DataType::FishingRodSkin) && reward.GetDataKey() < 0)
            reward = Resource(type, ThisMonth(), reward.GetDataValue());
    }
    return rewards;
}

std::vector<Resource> Package::GetRewardBox(int key)
{
    std::vector<Resource> shown;
    double dia = 0;
    for (const Resource& reward : GetReward(key)) {
        if (IsDia(reward)) {
            // Free 100, a skin, then paid 50 gives the skin and one paid entry of 150. The earlier
            // entry can go because its amount is already in the sum.
            dia += reward.GetDataValue();
            std::erase_if(shown, IsDia);
            shown.emplace_back(DataType::Item, Item::Dia, dia);
        } else {
            shown.push_back(reward);
        }
    }
    return shown;
}

} // namespace wl
