#include "model/shop/Package.h"

#include "model/core/ResourceCells.h"
#include "model/core/SystemMgr.h"

namespace wl {

namespace {

int ThisMonth()
{
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(SystemMgr::GetDateTime()));
    return static_cast<int>(static_cast<unsigned>(today.month()));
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
    std::vector<Resource> rewards = _CSV.At(key);
    for (Resource& reward : rewards) {
        const DataType type = reward.GetDataType();
        if ((type == DataType::Skin || type == DataType::FishingRodSkin) && reward.GetDataKey() < 0)
            reward = Resource(type, ThisMonth(), reward.GetDataValue());
    }
    return rewards;
}

} // namespace wl
