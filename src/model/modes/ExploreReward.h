// The score thresholds of the sanctuary and the fishing battle, by chapter and in ascending order, each with its reward
// and with how far the player has come with it.
#pragma once

#include "model/core/Resource.h"
#include "model/online/CsvRow.h"
#include "model/online/GroupedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

class ExploreReward {
public:
    /// The states of a row.
    static constexpr int NotReached = 0;
    static constexpr int Reached = 1;
    static constexpr int Received = 2;

    static void Clear();
    static void ADD(const CsvRow& row);
    static int GetCnt(int chapter) { return _CSV.Size(chapter); }
    static double GetScore(int chapter, int num) { return _CSV.At(chapter, num)._Score; }
    static Resource GetReward(int chapter, int num) { return _CSV.At(chapter, num)._Reward; }

    static void Reset();
    static int GetValue(int chapter, int num) { return _Data.At(chapter, num); }
    /// A state only rises: a lower one changes nothing.
    static void SetValue(int chapter, int num, int value, bool network);
    /// Starts the battle's rows afresh, for a new season.
    static void ResetValue();
    /// For a badge: whether a sanctuary reward waits to be claimed. Never stale.
    static bool GetRewardableExplore();

private:
    struct CSV {
        double _Score;
        Resource _Reward;
    };

    static WireRow BuildRow(int chapter, int num);
    static std::vector<WireRow> BuildAllRows();

    static inline GroupedRows<CSV> _CSV{"ExploreReward"};
    static inline GroupedRows<int> _Data{"ExploreReward"};
    static const ServerTable _Server;
};

} // namespace wl
