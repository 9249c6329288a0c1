#pragma once

#include "model/core/ChangeListener.h"
#include "model/core/Resource.h"
#include "model/core/Stat.h"

#include <string>
#include <vector>

namespace wl {

class CsvRow;

/// Achievements: ladders of equal steps on a lifetime counter, each step paying the same reward. A key is announced
/// whenever its state may have changed. The claims copy their key, since a listener may replace the one it passed.
class Achieve : public ChangeListener<std::string> {
public:
    static void Clear();
    static void ADD(const CsvRow& row);
    static void Reset();

    /// In table order; unless `all`, only those with steps left.
    static std::vector<std::string> GetKey(bool all);
    static bool CheckAchieveKey(const std::string& key);
    static Stat GetTarget(const std::string& key);
    /// The steps claimed, and how many there are.
    static int GetLV(const std::string& key);
    static int GetLimit(const std::string& key);
    /// The counter, and the goal of the next step.
    static int GetValue(const std::string& key);
    static int GetMax(const std::string& key);
    static std::string GetInfo(const std::string& key);
    static Resource GetReward(const std::string& key);
    static bool GetRewardable(const std::string& key);
    static bool GetRewardable();

    /// The counter has changed: looks again at every achievement on it.
    static void CheckAchieve(Stat target);
    /// Takes a level from the server: nothing is sent back.
    static void SetData(const std::string& key, int lv);
    /// Records `lv` more steps as claimed, and pays nothing.
    static void SetLV(std::string key, int lv);

    /// Pays and records one step, if it has been reached. Returns what was granted.
    static std::vector<Resource> Claim(std::string key);
    /// One step of each of `keys` that has one to claim.
    static std::vector<Resource> ClaimAll(const std::vector<std::string>& keys);
};

} // namespace wl
