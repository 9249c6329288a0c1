// Every stage that a fishing scene can be played on, side modes included (see ChapterKey): its scenery, its fish, what
// it pays and its boss. Stages count from 0. An operation that is given no chapter, or no stage, reads the player's.
#pragma once

#include "model/core/Resource.h"
#include "model/online/CsvRow.h"
#include "model/online/GroupedRows.h"

#include <array>

namespace wl {

struct Picture;

class Stage {
public:
    static constexpr int BackgroundLayers = 7;

    /// What the chances are parts of.
    static constexpr int WeaponChanceScale = 10000;
    static constexpr int DropChanceScale = 1000;

    static void Clear();
    static void ADD(const CsvRow& row);

    /// The number of stages of the current chapter.
    static int GetCnt();
    /// Unlike the above, the number of the chapter's last stage: its count less one.
    static int GetCnt(int chapter) { return _CSV.Size(chapter) - 1; }
    static std::string GetName(int stage);

    /// Null for an empty layer.
    static const Picture* GetBG(int index);
    /// The names of the scenery objects, folder "FO", of the scene's first and second group.
    static const std::vector<std::string>& GetFO() { return GetNow()._FO; }
    static const std::vector<std::string>& GetFO2() { return GetNow()._FO2; }

    static const std::vector<std::string>& GetFishKey(int stage) { return GetRow(stage)._FishKey; }
    /// Draws the species that bites, and the size factor of its picture.
    static const std::string& GetFishKey();
    static float GetFishSize();
    static int GetFishLV() { return GetNow()._FishLV; }
    /// A stage that lists no swimming fish has one, whose key is empty.
    static int GetSwimFishCnt() { return static_cast<int>(GetNow()._SwimFishKey.size()); }
    static const std::string& GetSwimFishKey(int num) { return GetNow()._SwimFishKey.at(num); }

    /// What a catch pays, before bonuses.
    static int GetSeedGold(int stage) { return GetRow(stage)._SeedGold; }
    static int GetSeedGold(int chapter, int stage) { return _CSV.At(chapter, stage)._SeedGold; }
    static int GetSeedEXP(int stage) { return GetRow(stage)._SeedEXP; }
    /// The rod that can drop, and its chance.
    static int GetDropWeapon(int stage) { return GetRow(stage)._DropWeapon; }
    static int GetPerWeapon(int stage) { return GetRow(stage)._PerWeapon; }

    /// The two chance drops. Drop 0 is also a side mode's reward for clearing the level.
    static int GetReward1Per(int stage) { return GetRow(stage)._Drop1._Per; }
    static Resource GetReward1(int stage) { return GetRow(stage)._Drop1._Reward; }
    static int GetReward0Per(int stage) { return GetRow(stage)._Drop0._Per; }
    static Resource GetReward0(int stage) { return GetRow(stage)._Drop0._Reward; }
    static Resource GetReward0(int chapter, int stage) { return _CSV.At(chapter, stage)._Drop0._Reward; }
    static DataType GetReward0Type(int chapter, int stage) { return GetReward0(chapter, stage).GetDataType(); }
    static int GetReward0Key(int chapter, int stage) { return GetReward0(chapter, stage).GetDataKey(); }
    static double GetReward0Value(int chapter, int stage) { return GetReward0(chapter, stage).GetDataValue(); }

    /// What so many idle minutes pay, before bonuses.
    static double GetAutoGold(int stage, int minutes) { return GetRow(stage)._AutoGold * minutes; }
    static double GetAutoEXP(int stage, int minutes) { return GetRow(stage)._AutoEXP * minutes; }
    static double GetAutoWeapon(int stage, int minutes) { return GetRow(stage)._AutoWeapon * minutes; }
    static Resource GetAutoReward1(int stage, int minutes) { return GetRow(stage)._Drop1.GetIdle(minutes); }
    static Resource GetAutoReward0(int stage, int minutes) { return GetRow(stage)._Drop0.GetIdle(minutes); }

    /// The catches that open the boss.
    static int GetFishingLeast() { return GetNow()._FishingLeast; }
    static const std::string& GetBossKey(int chapter, int stage) { return _CSV.At(chapter, stage)._BossKey; }

private:
    struct Drop {
        int _Per;
        Resource _Reward;
        int _RollsPerMinute;

        Resource GetIdle(int minutes) const;
    };

    struct CSV {
        std::string _Name;
        std::array<std::string, BackgroundLayers> _BG;
        std::vector<std::string> _FO, _FO2, _FishKey;
        int _FishLV;
        float _FishMin, _FishMax;
        std::vector<std::string> _SwimFishKey;
        int _SeedGold;
        double _AutoGold;
        int _SeedEXP;
        double _AutoEXP;
        int _DropWeapon, _PerWeapon;
        double _AutoWeapon;
        Drop _Drop1, _Drop0;
        int _FishingLeast;
        std::string _BossKey;
    };

    static const CSV& GetRow(int stage);
    static const CSV& GetNow();

    static inline GroupedRows<CSV> _CSV{"stage"};
};

} // namespace wl
