/*
 * Loads the reward rows and picks the one that pays a given rank, with a message to go with it.
 */
#include "model/modes/BattleReward.h"

#include "model/core/ResourceCells.h"
#include "model/online/CSVMgr.h"

namespace wl {

void BattleReward::Clear()
{
    _CSV.Clear();
}

void BattleReward::ADD(const CsvRow& row)
{
    _CSV.Add(
        _CSV.Size(),
        {._RankType = static_cast<RankType>(row.Int(1)), ._RankValue = row.Int(2), ._Reward = ReadResource(row, 3)});
}

std::optional<BattleReward::Payment> BattleReward::FindPayment(int rank)
{
    // Without this test a rank of 0 would pass the UpTo comparison and be paid.
    if (rank <= 0)
        return std::nullopt;
    // Order decides: if an Exactly row for 1 precedes an UpTo row for 10, rank 1 takes the first
    // and rank 5 the second. An Any row ends the search.
    for (const auto& [index, row] : _CSV) {
        if (row._RankType == RankType::Exactly && rank == row._RankValue)
            return Payment{row._Reward, CSVMgr::GetString("RewardRankingmsg01", rank)};
        if (row._RankType == RankType::UpTo && rank <= row._RankValue)
            return Payment{row._Reward, CSVMgr::GetString("RewardRankingmsg02", row._RankValue, rank)};
        if (row._RankType == RankType::Any)
            return Payment{row._Reward, CSVMgr::GetString("RewardRankingmsg03", row._RankValue, rank)};
    }
    return std::nullopt;
}

} // namespace wl
