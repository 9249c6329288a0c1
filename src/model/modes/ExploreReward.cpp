/*
 * Keeps two tables of the same shape, the thresholds from the CSV and the player's state for each,
 * and syncs the states with the server. The CSV rows must be loaded before Reset, which creates
 * one state for each of them, and Reset must come before states are loaded or set.
 */
#include "model/modes/ExploreReward.h"

#include "model/core/ResourceCells.h"
#include "model/stage/ChapterKey.h"

namespace wl {

const ServerTable ExploreReward::_Server({
    ._Name = "T_ExploreReward",
    ._Keys = {"ExploreKey", "ExploreNum"},
    ._Load =
        [](const WireRow& row) {
            // Passing false keeps a row that has just come from the server from being sent back.
            SetValue(row.Int("ExploreKey"), row.Int("ExploreNum"), row.Int("ExploreValue"), false);
        },
    ._Rows = BuildAllRows,
});

WireRow ExploreReward::BuildRow(int chapter, int num)
{
    return {{"ExploreKey", chapter}, {"ExploreNum", num}, {"ExploreValue", GetValue(chapter, num)}};
}

std::vector<WireRow> ExploreReward::BuildAllRows()
{
    std::vector<WireRow> rows;
    for (int chapter : _Data.Keys())
        for (int num = 0; num < GetCnt(chapter); ++num)
            rows.push_back(BuildRow(chapter, num));
    return rows;
}

void ExploreReward::Clear()
{
    _CSV.Clear();
}

void ExploreReward::ADD(const CsvRow& row)
{
    _CSV.Add(row.Int(0), {._Score = row.Double(1), ._Reward = ReadResource(row, 2)});
}

void ExploreReward::Reset()
{
    _Data.Clear();
    for (int chapter : _CSV.Keys())
        for (int num = 0; num < GetCnt(chapter); ++num)
            _Data.Add(chapter, NotReached);
}

void ExploreReward::SetValue(int chapter, int num, int value, bool network)
{
    // A row at Received (2) ignores a later Reached (1), so a reward already taken does not become
    // claimable again. An equal value also stops here and costs no write.
    if (value <= GetValue(chapter, num))
        return;
    _Data.At(chapter, num) = value;
    if (network)
        _Server.Upsert(BuildRow(chapter, num));
}

void ExploreReward::ResetValue()
{
    for (int chapter : _Data.Keys()) {
        // The battle's chapters are taken to be those numbered from BattleTouch up; lower ones,
        // such as the sanctuary's, keep their states.
        if (chapter < ChapterKey::BattleTouch)
            continue;
        for (int num = 0; num < GetCnt(chapter); ++num) {
            // Written directly because SetValue refuses to lower a state.
            _Data.At(chapter, num) = NotReached;
            _Server.Upsert(BuildRow(chapter, num));
        }
    }
}

bool ExploreReward::GetRewardableExplore()
{
    for (int num = 0; num < GetCnt(ChapterKey::Sanctuary); ++num)
        if (GetValue(ChapterKey::Sanctuary, num) == Reached)
            return true;
    return false;
}

} // namespace wl
