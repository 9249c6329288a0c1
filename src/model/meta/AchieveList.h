/// Achievements, daily missions and repeat missions as one kind of thing: what each list holds, in which order, how
/// far an entry has got, and how it is claimed.
#pragma once

#include "model/core/Resource.h"

namespace wl {

enum class AchieveTab { Achieve, Daily, Repeat };

struct AchieveProgress {
    enum class State { InProgress, Claimable, ClaimableByVideo, Complete };

    /// As it is shown: a daily mission's stops at its goal.
    double _Value;
    int _Max;
    /// What a claim would pay now.
    Resource _Reward;
    State _State;
    /// How many goals a claim pays for at once: more than one only for a repeat mission.
    int _Times = 1;
};

class AchieveList {
public:
    /// What is still open comes first, and of that what has reached its goal.
    static std::vector<std::string> GetKeys(AchieveTab tab);
    static std::string GetInfo(AchieveTab tab, const std::string& key);
    static AchieveProgress GetProgress(AchieveTab tab, const std::string& key);
    static bool GetRewardable(AchieveTab tab, const std::string& key);
    static bool GetRewardable(AchieveTab tab);
    /// Whether receive-all would pay anything: it leaves the video claims to their rows.
    static bool CanClaimAll(AchieveTab tab);

    /// These return what was granted. The caller has the video watched where one is needed.
    static std::vector<Resource> Claim(AchieveTab tab, const std::string& key);
    static std::vector<Resource> ClaimAll(AchieveTab tab, const std::vector<std::string>& keys);
};

} // namespace wl
