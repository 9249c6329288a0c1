/// The ladder of rewards for purchases from the daily store. Its steps are claimed in turn; after the last it starts
/// again, with the purchases beyond that step's target carried over.
#pragma once

#include "model/core/Resource.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

class CsvRow;

class StoreReward {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);
    static int GetCnt() { return _CSV.Size(); }
    /// The purchases, counted from the foot of the ladder, that reach the step.
    static int GetTarget(int step) { return _CSV.At(step)._Target; }
    static Resource GetReward(int step) { return _CSV.At(step)._Reward; }

    static void Reset();
    /// The purchases of this round.
    static int GetDailyCount() { return _DailyCount; }
    static void SetDailyCount(int value, bool network);
    static void AddDailyCount(bool network) { SetDailyCount(_DailyCount + 1, network); }
    /// Purchases count while the store screen was last on its daily offers, whatever is bought and wherever.
    static void SetCounting(bool counting) { _Counting = counting; }
    static void CountPurchase();
    /// The next step to claim.
    static int GetDailyReward() { return _DailyReward; }
    static void SetDailyReward(int value, bool network);
    static void AddDailyReward(bool network);

    /// Whether the next step is reached.
    static bool GetRewardable() { return _DailyReward < GetCnt() && _DailyCount >= GetTarget(_DailyReward); }
    /// Grants the next step's reward, if it is reached, and returns what came.
    static std::vector<Resource> Claim();

private:
    struct CSV {
        int _Target;
        Resource _Reward;
    };

    static void Load(const WireRow& row);

    static inline KeyedRows<int, CSV> _CSV{"StoreReward"};
    static inline int _DailyCount = 0;
    static inline int _DailyReward = 0;
    static inline bool _Counting = false;
    static const ServerTable _Server;
};

} // namespace wl
