/// The rules of the fishing battle: how a run grows harder, what it pays and costs, and what a season's rank pays.
#pragma once

#include "model/core/Resource.h"

namespace wl {

struct BattleGame;

class FishingBattle {
public:
    struct RankPayment {
        std::vector<Resource> _Granted;
        std::string _Message;
    };

    /// Notes how the run that starts now will be paid: with one of the day's free entries, or with a ticket.
    static void Enter(bool isDaily) { _isDaily = isDaily; }
    /// The tasks of a mission, which are also the fish's health, after that many fish.
    static int GetMissionLength(int base, int score);
    /// The game's speed after one more fish.
    static float GetNextSpeed(const BattleGame& game, float speed);

    /// Keeps a new best, and returns the best.
    static int Record(const BattleGame& game, int score);
    /// Grants every threshold up to the score, as it does on every run.
    static std::vector<Resource> GrantScoreRewards(int chapter, int score);
    /// Pays for the run, unless it scored nothing, and reports it.
    static void Settle(int score);

    /// Grants what last season's ranks are worth, and forgets them.
    static std::vector<RankPayment> PayRanks();

private:
    static inline bool _isDaily = false;
};

} // namespace wl
