#pragma once

#include "model/core/ChangeListener.h"
#include "model/core/ResetType.h"
#include "model/core/Resource.h"
#include "model/core/Stat.h"

#include <string>
#include <string_view>
#include <vector>

namespace wl {

class CsvRow;

/// Daily and repeat missions, which count actions as they are reported. A daily mission pays twice, the second time for
/// an advert; a repeat mission pays once for each whole multiple of its goal. A key is announced when it changes.
class Mission : public ChangeListener<std::string> {
public:
    static void Clear();
    static void ADD(const CsvRow& row);
    static void Reset();

    /// In table order; unless `all`, only those not claimed yet.
    static std::vector<std::string> GetKey(ResetType reset, bool all);
    static bool CheckMissionKey(const std::string& key);
    static Stat GetTarget(const std::string& key);
    static const std::string& GetTargetSub(const std::string& key);
    static int GetMax(const std::string& key);
    static ResetType GetReset(const std::string& key);
    /// The claims taken today.
    static int GetLV(const std::string& key);
    static double GetValue(const std::string& key);
    /// The whole multiples of the goal reached, and at least 1.
    static int GetMultiple(const std::string& key);
    static std::string GetInfo(const std::string& key);
    /// The reward of one multiple.
    static Resource GetReward(const std::string& key);
    static bool GetRewardable(const std::string& key);
    static bool GetRewardable(ResetType reset);

    /// Reports an action. The sub-target must match exactly: an empty one matches only an empty one.
    static void CheckMission(Stat target, std::string_view subTarget, double value);
    /// Takes a mission's state from the server: nothing is sent back.
    static void SetData(const std::string& key, int lv, double value);
    static void AddValue(std::string key, double value);
    /// Record a claim of a daily and of a repeat mission, and pay nothing.
    static void SetLV(std::string key, int lv);
    static void UseValue(std::string key);

    /// Pays and records the mission, if it can be claimed, and returns what was granted. The caller has the advert
    /// watched before a daily mission's second claim.
    static std::vector<Resource> Claim(std::string key);
    /// Each of `keys` that can be claimed without an advert.
    static std::vector<Resource> ClaimAll(const std::vector<std::string>& keys);
};

} // namespace wl
