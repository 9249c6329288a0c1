/*
 * Loads the boxes and opens them. GetData draws each result from the box's probability table and
 * hands it to Announce, which posts it to the chat board if IsRare agrees. Names and descriptions
 * are stored as keys and looked up as text on each call.
 */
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
    // A count of 2.5 gives three draws, since 2 is still below it; zero or less gives none.
    while (static_cast<double>(results.size()) < count) {
        results.push_back(Probability::GetData(_CSV.At(key)._ProbabilityKey));
        Announce(results.back());
    }
    return results;
}

bool RandomBox::IsRare(const Resource& drawn)
{
    const int key = drawn.GetDataKey();
    switch (drawn.GetDataType()) {
    case DataType::FishingRod: return key > Config::GetValue("Chatboard_FishingRod", 0);
    case DataType::Artifact: return key > Config::GetValue("Chatboard_Artifact", 0);
    case DataType::Zodiac:
        // A zodiac piece needs both a value above the threshold and the rare collection; rods and
        // artifacts are judged by key alone.
        return drawn.GetDataValue() > Config::GetValue("Chatboard_Zodiac", 0) &&
               Zodiac::GetCollect(key) == Zodiac::CollectRare;
    default: return false;
    }
}

void RandomBox::Announce(const Resource& drawn)
{
    if (!IsRare(drawn))
        return;
    const DataType type = drawn.GetDataType();
    // A zodiac piece with key 4 and value 7 sends 4 and 7; a rod with key 4 sends 4 and 0.
    const int step = type == DataType::Zodiac ? static_cast<int>(drawn.GetDataValue()) : 0;
    WebSocketMgr::Board(fmt::format("Gacha_{}", NameOf(type)), Player::GetName(), {drawn.GetDataKey(), step});
}

} // namespace wl
