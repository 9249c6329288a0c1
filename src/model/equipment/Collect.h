/// The fish page of the collection book. A species is a fish picture's name, so fish that look alike share an entry.
#pragma once

#include "model/core/ChangeListener.h"
#include "model/core/Resource.h"
#include "model/equipment/BookState.h"
#include "model/equipment/RedDotList.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

class CsvRow;

class Collect : public ChangeListener<std::string> {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);
    static int GetCnt() { return _CSV.Size(); }
    static std::string GetName(const std::string& key);
    static std::string GetDesc(const std::string& key);
    static Resource GetReward(const std::string& key) { return _CSV.At(key)._Reward; }

    static void Reset();
    /// A `BookState`.
    static int GetValue(const std::string& key) { return _Data.At(key); }
    /// Raises the state and announces the key; a state that is no higher than the present one changes nothing.
    static void SetValue(const std::string& key, int value, bool network);
    static int GetCollectCnt() { return CountFrom(BookState::Collected); }
    static int GetReceiveCnt() { return CountFrom(BookState::Claimed); }
    static std::vector<std::string> GetSortFishList() { return InBookOrder(_CSV.Keys(), GetValue); }

    static bool GetRewardable(const std::string& key) { return _RewardableList.Contains(key); }
    static bool GetRewardable() { return _RewardableList.Any(); }

private:
    struct CSV {
        std::string _Name;
        std::string _Desc;
        Resource _Reward;
    };

    static void CheckRewardable(const std::string& key);
    static int CountFrom(int state);
    static WireRow BuildRow(const std::string& key);

    static inline KeyedRows<std::string, CSV> _CSV{"Collect"};
    static inline KeyedRows<std::string, int> _Data{"Collect"};
    static inline RedDotList<std::string> _RewardableList;
    static const ServerTable _Server;
};

} // namespace wl
