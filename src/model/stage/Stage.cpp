/*
 * Turns table rows into stage records grouped by chapter and answers queries from them. ADD fills
 * the table, and the lookups reach it through GetRow, which supplies the player's chapter, or
 * GetNow, which supplies the stage as well. Rows and keys are handed out as references into the
 * table, so they must not be kept across Clear. The idle amount of a drop is an expected value,
 * not a series of random draws.
 */
#include "model/stage/Stage.h"

#include "engine/Random.h"
#include "model/core/Player.h"
#include "model/core/ResourceCells.h"
#include "model/core/ResourceMgr.h"
#include "model/online/CSVMgr.h"

#include <cmath>

namespace wl {

void Stage::Clear()
{
    _CSV.Clear();
}

void Stage::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const auto readKeys = [&] { return CsvRow::Split(cells.Text(), '|'); };
    // Braces evaluate their parts from left to right, so the cells are taken as chance, reward,
    // then rolls per minute.
    const auto readDrop = [&] { return Drop{cells.Int(), ReadResource(cells), cells.Int()}; };
    const auto readLayers = [&] {
        std::array<std::string, BackgroundLayers> layers;
        for (std::string& layer : layers)
            layer = cells.Text();
        return layers;
    };

    // The chapter is read in a statement of its own because the order in which function arguments
    // are evaluated is not fixed. Inside the braces below it is, so the fields must stay in the
    // order of the columns: moving, adding or dropping one shifts every cell after it.
    const int chapter = cells.Int();
    _CSV.Add(chapter, {
                          ._Name = cells.Text(),
                          ._BG = readLayers(),
                          ._FO = cells.List<std::string>(),
                          ._FO2 = cells.List<std::string>(),
                          ._FishKey = readKeys(),
                          ._FishLV = cells.Int(),
                          ._FishMin = cells.Float(),
                          ._FishMax = cells.Float(),
                          ._SwimFishKey = readKeys(),
                          ._SeedGold = cells.Int(),
                          ._AutoGold = cells.Double(),
                          ._SeedEXP = cells.Int(),
                          ._AutoEXP = cells.Double(),
                          ._DropWeapon = cells.Int(),
                          ._PerWeapon = cells.Int(),
                          ._AutoWeapon = cells.Double(),
                          ._Drop1 = readDrop(),
                          ._Drop0 = readDrop(),
                          ._FishingLeast = cells.Int(),
                          ._BossKey = cells.Text(),
                      });
}

const Stage::CSV& Stage::GetRow(int stage)
{
    return _CSV.At(Player::GetChapterNow(), stage);
}

const Stage::CSV& Stage::GetNow()
{
    return GetRow(Player::GetStageNow());
}

int Stage::GetCnt()
{
    return _CSV.Size(Player::GetChapterNow());
}

std::string Stage::GetName(int stage)
{
    return CSVMgr::GetString(GetRow(stage)._Name);
}

const Picture* Stage::GetBG(int index)
{
    // The index runs from 0 to BackgroundLayers - 1; at() throws for anything else.
    const std::string& name = GetNow()._BG.at(index);
    return name.empty() ? nullptr : ResourceMgr::GetTexture("BG", name);
}

const std::string& Stage::GetFishKey()
{
    const std::vector<std::string>& keys = GetNow()._FishKey;
    // The draw is over list entries, so a species that is listed twice has two chances to come up.
    return keys[Random::Range(0, static_cast<int>(keys.size()))];
}

float Stage::GetFishSize()
{
    return Random::Range(GetNow()._FishMin, GetNow()._FishMax);
}

Resource Stage::Drop::GetIdle(int minutes) const
{
    // In single precision, on whose rounding the whole amounts depend. The drop's own amount plays no part.
    const float chance = static_cast<float>(_Per) / DropChanceScale;
    // The product is formed in 64 bits so that long times cannot overflow an int. With a chance of
    // 255 in 1000, one roll per minute and 90 minutes, 0.255 * 90 = 22.95, which is cut to 22.
    const auto rolls = static_cast<float>(std::int64_t{minutes} * _RollsPerMinute);
    return {_Reward.GetDataType(), _Reward.GetDataKey(), std::trunc(chance * rolls)};
}

} // namespace wl
