// What a rank in the fishing battle pays at the end of its season. Rows are addressed by their position.
#pragma once

#include "model/core/Resource.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

#include <optional>

namespace wl {

class BattleReward {
public:
    /// Which ranks a row pays, measured against its rank value. A row of any other number pays none.
    enum class RankType { Exactly, UpTo, Any };

    struct Payment {
        Resource _Reward;
        std::string _Message;
    };

    static void Clear();
    static void ADD(const CsvRow& row);
    static int GetCnt() { return _CSV.Size(); }

    static RankType GetRankType(int index) { return _CSV.At(index)._RankType; }
    static int GetRankValue(int index) { return _CSV.At(index)._RankValue; }
    static Resource GetReward(int index) { return _CSV.At(index)._Reward; }

    /// By the first row that matches. Nothing for rank 0, which is no rank.
    static std::optional<Payment> FindPayment(int rank);

private:
    struct CSV {
        RankType _RankType;
        int _RankValue;
        Resource _Reward;
    };

    static inline KeyedRows<int, CSV> _CSV{"BattleReward"};
};

} // namespace wl
