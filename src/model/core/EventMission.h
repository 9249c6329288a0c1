#pragma once

#include "model/core/Resource.h"
#include "model/core/Stat.h"

#include <string>
#include <vector>

namespace wl {

class CsvRow;

/// The ladder of goals of each live event. A goal has a normal reward, and a special one for an advert.
class EventMission {
public:
    enum Column : int { Normal = 0, Special = 1 };

    static void Clear();
    static void ADD(const CsvRow& row);
    static void Reset();

    /// What an event measures is what its first mission does.
    static Stat GetTarget(const std::string& id);
    static const std::string& GetTargetSub(const std::string& id);
    static int GetCnt(const std::string& id);
    static double GetMax(const std::string& id, int index);
    static Resource GetReward(const std::string& id, int index, Column column);
    /// 1 once that reward has been claimed.
    static int GetData(const std::string& id, int index, Column column);

    /// Whether one reward, any in a column of an event, or any at all can be claimed. Only running events count.
    static bool GetRewardable(const std::string& id, int index, Column column);
    static bool GetRewardable(const std::string& id, Column column);
    static bool GetRewardable();

    /// Looks again at every mission on this counter; at all of them for `Stat::None`.
    static void CheckEventMission(Stat target);
    /// Takes a mission's flags from the server: nothing is sent back.
    static void SetData(const std::string& id, int index, int normal, int special);
    /// Record a claim, and pay nothing.
    static void SetNormal(const std::string& id, int index, int normal);
    static void SetSpecial(const std::string& id, int index, int special);

    /// Pays and records a reward whose goal is reached and which is not yet taken, and returns what was granted. The
    /// caller has the advert watched before a special one.
    static std::vector<Resource> Claim(const std::string& id, int index, Column column);
    /// Every normal reward of the event that is due.
    static std::vector<Resource> ClaimAll(const std::string& id);
};

} // namespace wl
