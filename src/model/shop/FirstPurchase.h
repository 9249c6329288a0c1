/// The bonus that an account's first store purchase unlocks. `Player::GetFirstPurchase` holds where it stands.
#pragma once

#include "model/core/Resource.h"
#include "model/online/KeyedRows.h"

namespace wl {

class CsvRow;

class FirstPurchase {
public:
    static constexpr int Locked = 0;
    static constexpr int Waiting = 1;
    static constexpr int Claimed = 2;

    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);
    static int GetCnt() { return _CSV.Size(); }
    static Resource GetReward(int num) { return _CSV.At(num); }

    /// If the bonus waits, grants as many of its rewards as the screen has cells for, and returns what came.
    static std::vector<Resource> Claim(int shownCnt);

private:
    static inline KeyedRows<int, Resource> _CSV{"FirstPurchase"};
};

} // namespace wl
