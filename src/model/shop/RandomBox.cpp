#include "model/shop/RandomBox.h"

#include "model/core/Config.h"
#include "model/core/Player.h"
#include "model/core/ResourceMgr.h"
#include "model/equipment/Zodiac.h"
#include "model/online/CSVMgr.h"
#include "model/online/CsvRow.h"
#include "model/online/WebSocketMgr.h"
#include "model/shop/Probability.h"

namespace wl {

void RandomBox::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const int key = cells.Int();
    _CSV.Add(key,
             {._Texture = cells.Text(), ._Name = cells.Text(), ._Desc = cells.Text(), ._ProbabilityKey = cells.Int()});
}

const Picture* RandomBox::GetTexture(int key)
{
    return ResourceMgr::GetTexture("RandomBox", _CSV.At(key)._Texture);
}

std::string RandomBox::GetName(int key)
{
    return CSVMgr::GetString(_CSV.At(key)._Name);
}

std::string RandomBox::GetDesc(int key)
{
    return CSVMgr::GetString(_CSV.At(key)._Desc);
}

std::vector<Resource> RandomBox::GetData(int key, double count)
{
    std::vector<Resource> results;
    while (static_cast<double>(results.size()) < count) {
        results.push_back(Probability::GetData(_CSV.At(key)._ProbabilityKey));
        Announce(results.back());
    }
    return results;
}

void RandomBox::Announce(const Resource& drawn)
{
    const DataType type = drawn.GetDataType();
    const int key = drawn.GetDataKey();
    const std::string kind(NameOf(type));
    const auto exceeds = [&](double rarity) { return rarity > Config::GetValue("Chatboard_" + kind, 0); };
    const auto post = [&](int detail) { WebSocketMgr::Board("Gacha_" + kind, Player::GetName(), {key, detail}); };

    if ((type == DataType::FishingRod || type == DataType::Artifact) && exceeds(key))
        post(0);
    else if (type == DataType::Zodiac && exceeds(drawn.GetDataValue()) &&
             Zodiac::GetCollect(key) == Zodiac::CollectRare)
        post(static_cast<int>(drawn.GetDataValue()));
}

} // namespace wl
