/// Season passes. Each follows one lifetime counter up a ladder of steps; a reached step pays a free reward and, once
/// the pass has been bought, a paid one. A pass is known by its product's store id.
#pragma once

#include "model/core/Resource.h"
#include "model/core/Stat.h"
#include "model/equipment/RedDotList.h"
#include "model/online/GroupedRows.h"
#include "model/online/ServerTable.h"

#include <array>
#include <tuple>

namespace wl {

class CsvRow;

class PassMission {
public:
    /// The two tracks.
    static constexpr int Normal = 0;
    static constexpr int Special = 1;
    static constexpr std::array Tracks = {Normal, Special};

    static void Clear();
    static void ADD(const CsvRow& row);
    static int GetCnt(const std::string& productID) { return _CSV.Size(productID); }
    /// The position of the pass's last line in the file, by which the passes are sorted.
    static int GetIndex(const std::string& productID) { return _CSV.Group(productID).back()._Index; }
    static Stat GetTarget(const std::string& productID) { return _CSV.At(productID, 0)._Target; }
    /// The counter's value that reaches the step.
    static int GetMax(const std::string& productID, int step) { return _CSV.At(productID, step)._Max; }
    static Resource GetReward(const std::string& productID, int step, int track)
    {
        return _CSV.At(productID, step)._Reward.at(track);
    }

    static void Reset();
    static void SetData(std::string_view shortID, int step, int normal, int special);
    /// The pass's counter.
    static int GetValue(const std::string& productID);
    /// 1 once that reward is claimed.
    static int GetData(const std::string& productID, int step, int track)
    {
        return _Data.At(productID, step).at(track);
    }
    /// Whether its paid track is open.
    static bool IsBought(const std::string& productID);
    static bool IsReached(const std::string& productID, int step)
    {
        return GetValue(productID) >= GetMax(productID, step);
    }
    /// The passes on sale, in the order of the file, but the finished ones last.
    static std::vector<std::string> GetPassList();
    /// Whether every reward of both tracks is claimed.
    static bool CheckClear(const std::string& productID);

    /// These grant what can be claimed, if anything, and return what came.
    static std::vector<Resource> Claim(const std::string& productID, int step, int track);
    static std::vector<Resource> ClaimAll(const std::string& productID);

    /// After a change of that counter, or the purchase of a pass that follows it.
    static void CheckPassMission(Stat target);
    static bool GetRewardable(const std::string& productID, int step, int track)
    {
        return _RewardableList.Contains({productID, step, track});
    }
    static bool GetRewardable(const std::string& productID, int track);
    static bool GetRewardable(const std::string& productID)
    {
        return GetRewardable(productID, Normal) || GetRewardable(productID, Special);
    }
    static bool GetRewardable() { return _RewardableList.Any(); }

private:
    struct CSV {
        int _Index;
        Stat _Target;
        int _Max;
        std::array<Resource, Tracks.size()> _Reward;
    };
    using Claims = std::array<int, Tracks.size()>;

    static bool CanClaim(const std::string& productID, int step, int track);
    static void CheckRewardable(const std::string& productID, int step);
    static WireRow BuildRow(const std::string& productID, int step);
    static std::vector<WireRow> BuildAllRows();

    static inline GroupedRows<CSV, std::string> _CSV{"Pass_Mission"};
    static inline int _RowCnt = 0;
    static inline GroupedRows<Claims, std::string> _Data{"Pass_Mission"};
    static inline RedDotList<std::tuple<std::string, int, int>> _RewardableList;
    static const ServerTable _Server;
};

} // namespace wl
