// The stage bosses: the species that each looks like, its mini-game, its time limit, its attack and its timings.
#pragma once

#include "base/Enum.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

namespace wl {

/// The mini-game of a fight. Normal, Touch and None have none; only a Normal boss can be tapped when it jumps.
WL_ENUM(BossType, Normal, way, Timing, Slide, Touch, Drawing, None);

class Boss {
public:
    /// The items of the difficulty list.
    static constexpr int TasksPerMission = 0;
    static constexpr int SlideDirections = 1;

    static void Clear();
    static void ADD(const CsvRow& row);
    static int GetCnt() { return _CSV.Size(); }

    static const std::string& GetFishKey(const std::string& key) { return _CSV.At(key)._FishKey; }
    static std::string GetName(const std::string& key);
    static BossType GetBossType(const std::string& key) { return _CSV.At(key)._BossType; }
    /// The time limit in seconds, before bonuses.
    static int GetTime(const std::string& key) { return _CSV.At(key)._Time; }
    static int GetDiffilculty(const std::string& key, int num);
    /// On the stage being played.
    static double GetAtk(const std::string& key);
    /// Seconds between two attacks, and between two jumps.
    static float GetAtkSec(const std::string& key) { return _CSV.At(key)._AtkSec; }
    static float GetJumpSec(const std::string& key) { return _CSV.At(key)._JumpSec; }
    /// The seconds that one swim sweep takes, and its length.
    static float GetMoveSpd(const std::string& key) { return _CSV.At(key)._MoveSpd; }
    static int GetMoveDistance(const std::string& key) { return _CSV.At(key)._MoveDistance; }

private:
    struct CSV {
        std::string _FishKey, _Name;
        BossType _BossType;
        int _Time;
        int _BossMax; ///< Kept as the table has it; no rule reads it.
        std::vector<int> _Diffilculty;
        double _Atk, _PerAtk;
        float _AtkSec, _JumpSec;
        float _MoveSec; ///< Likewise unread.
        float _MoveSpd;
        int _MoveDistance;
    };

    static inline KeyedRows<std::string, CSV> _CSV{"boss"};
};

} // namespace wl
