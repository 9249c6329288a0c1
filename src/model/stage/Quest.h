// The one goal that the stage screen shows: the guide's task while any remains, then a mission or an achievement.
#pragma once

#include "model/core/Resource.h"
#include "model/core/Stat.h"

namespace wl {

class Quest {
public:
    struct Progress {
        std::string _Info;
        double _Value;
        double _Goal;
        Resource _Reward;
    };

    /// The guide's task.
    Quest();
    /// A finished daily mission, repeat mission or achievement, in that order; failing those, a random one.
    static Quest Choose();

    /// The key under which its changes are announced.
    const std::string& GetKey() const { return _Key; }
    const char* GetTitleKey() const;
    Progress GetProgress() const;
    Stat GetTarget() const;
    bool GetRewardable() const;
    /// Pays and records it, if it is done. Returns what was granted.
    std::vector<Resource> Claim() const;

private:
    enum class Kind { Guide, Daily, Repeat, Achieve };

    Quest(Kind kind, std::string key) : _Kind(kind), _Key(std::move(key)) {}
    static std::vector<Quest> GetCandidates(Kind kind);
    bool IsComplete() const;

    Kind _Kind;
    std::string _Key;
};

} // namespace wl
