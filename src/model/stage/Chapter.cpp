/*
 * Joins the chapter table with the positions of the stars the player has placed. Table amounts are
 * scaled by the star's enchant level on each call, so nothing here needs updating when a star is
 * raised. Stored rows and new placements both go through SetValue, whose network flag tells them
 * apart. The number of stored positions decides the highest open chapter.
 */
#include "model/stage/Chapter.h"

#include "model/core/CounterFacts.h"
#include "model/core/Player.h"
#include "model/core/ResourceCells.h"
#include "model/core/ResourceMgr.h"
#include "model/equipment/Guardian.h"
#include "model/online/CSVMgr.h"
#include "model/stage/ChapterKey.h"
#include "model/stage/Star.h"

namespace wl {

namespace {

std::vector<Resource> ReadStarCosts(CsvCursor& cells)
{
    constexpr int CostColumns = 5;

    std::vector<Resource> costs;
    // Each of the five costs is read even when it is empty, because reading moves the cursor.
    // Stopping at the first empty one would leave the cursor short and misread the columns that
    // follow.
    for (int column = 0; column < CostColumns; ++column)
        if (Resource cost = ReadResource(cells); cost.GetDataType() != DataType::None)
            costs.push_back(std::move(cost));
    return costs;
}

int GetLevelFactor(int key)
{
    // Enchant 0 gives 1, the plain table value; enchant 2 gives 3, so a base of 100 becomes 300.
    return Star::GetEnchant(key) + 1;
}

/// Scales the base value, which leaves the multiplier to the caller.
Resource ScaleToLevel(const Resource& amount, int key)
{
    return {amount.GetDataType(), amount.GetDataKey(), amount.GetDataValue() * GetLevelFactor(key)};
}

} // namespace

const ServerTable Chapter::_Server({
    ._Name = "T_Chapter",
    ._Keys = {"PositionKey"},
    ._Load =
        [](const WireRow& row) {
            // Passing false keeps a loaded star from being sent back, reported as newly made or
            // moving the player to stage 0.
            SetValue(row.Int("PositionKey"), {row.Float("PositionX"), row.Float("PositionY")}, false);
        },
    ._Rows = [] { return BuildRows(_Data.Keys(), BuildRow); },
});

WireRow Chapter::BuildRow(int key)
{
    const Vec2 position = GetValue(key);
    return {{"PositionKey", key}, {"PositionX", position.x}, {"PositionY", position.y}};
}

void Chapter::Clear()
{
    _CSV.Clear();
}

void Chapter::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const int key = cells.Int();
    // The braces evaluate their cells from left to right, so the order of these fields is the
    // column order of the table. Moving a field means moving its column too.
    _CSV.Add(key, {
                      ._Texture = {cells.Text(), cells.Text()},
                      ._Name = cells.Text(),
                      ._Info = cells.Text(),
                      ._Cost = ReadStarCosts(cells),
                      ._HOSValue = cells.Int(),
                      ._UpgradeLimit = cells.Int(),
                      ._ResidentValue = cells.Int(),
                      ._AutoReward = ReadResource(cells),
                      ._AutoRewardMax = cells.Int(),
                      ._GuardianKey = cells.Int(),
                      ._GuardianLimit = cells.Int(),
                      ._UpgradeCost = ReadResource(cells),
                  });
}

const Picture* Chapter::GetTexture(int key, int num)
{
    return ResourceMgr::GetTexture("Star", _CSV.At(key)._Texture.at(num));
}

std::string Chapter::GetName(int key)
{
    return CSVMgr::GetString(_CSV.At(key)._Name);
}

std::string Chapter::GetInfo(int key)
{
    return CSVMgr::GetString(_CSV.At(key)._Info);
}

Resource Chapter::GetUpgradeCost(int key)
{
    return ScaleToLevel(_CSV.At(key)._UpgradeCost, key);
}

Resource Chapter::GetAutoReward(int key)
{
    return ScaleToLevel(_CSV.At(key)._AutoReward, key);
}

int Chapter::GetAutoRewardMax(int key)
{
    // The cap grows along with the reward per minute, so a full store grows with the square of the
    // factor: 10 a minute for 60 minutes holds 600, and at enchant 1, 20 a minute for 120 minutes
    // holds 2400.
    return _CSV.At(key)._AutoRewardMax * GetLevelFactor(key);
}

int Chapter::GetResidentValue(int key)
{
    return _CSV.At(key)._ResidentValue * GetLevelFactor(key);
}

std::string Chapter::GetGuardianString(int key)
{
    // The level reads as every other level label of the player's language does.
    return fmt::format("{} {}", Guardian::GetName(GetGuardianKey(key)), CSVMgr::GetString("LV", GetGuardianLimit(key)));
}

bool Chapter::CheckGuardianMatch(int key)
{
    const int guardian = GetGuardianKey(key);
    // Both halves are needed: the right guardian below its required level does not match, nor does
    // another guardian at a high level.
    return Star::GetGuardian(key) == guardian && Guardian::GetEnchant(guardian) >= GetGuardianLimit(key);
}

void Chapter::Reset()
{
    _Data.Clear();
}

void Chapter::SetValue(int key, Vec2 position, bool network)
{
    // The stars are counted to find the top chapter, so a stray one would open a chapter that is not there.
    if (key == ChapterKey::First || !_CSV.Contains(key))
        throw Error("chapter {} has no star to place", key);

    // Stored before the calls below, so code they reach already sees the new chapter count: with
    // three stars placed, GetChapter gives 4.
    _Data.Add(key, position);
    if (network) {
        Player::SetStage(0, true);
        _Server.Upsert(BuildRow(key));
    }
    // Runs for loaded stars too, whereas the report of a newly made star is kept for a real
    // placement.
    CounterFacts::Moved(Stat::Star_Make);
    if (network)
        CounterFacts::Report(Stat::Star_Make, 1);
}

} // namespace wl
