// The four colleagues, one an element, and how far the player has come with each: level, transcendence, potential, and
// two rolled ability lines that last for a time.
#pragma once

#include "model/core/Resource.h"
#include "model/core/Stat.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"
#include "model/stage/ChapterKey.h"

#include <array>

namespace wl {

class ColleagueType {
public:
    /// The colleagues' keys.
    static constexpr int Fire = 0;
    static constexpr int Water = 1;
    static constexpr int Wind = 2;
    static constexpr int Land = 3;
    static constexpr int Count = 4;

    /// The stat lines: damage of the colleague's element, and drops of its material.
    static constexpr int DamageLine = 0;
    static constexpr int MaterialLine = 1;

    /// For GetUnlockStage.
    static constexpr int UnlockChapter = 0;
    static constexpr int UnlockStage = 1;

    /// The rescues, for their dialogues.
    static constexpr int RecruitRescue = 0;
    static constexpr int TranscendRescue = 1;

    static constexpr int AbilityLines = 2;
    /// How long a roll lasts.
    static constexpr double AbilitySeconds = 24 * 60 * 60;

    struct Ability {
        Stat _Type = Stat::None;
        double _Value = 0;
    };

    struct Data {
        int _Transcendence = 0;
        int _LV = 0;
        std::int64_t _Potential = 0;
        std::array<Ability, AbilityLines> _Ability{};
        double _AbilityTime = 0;
        int _AbilityExtend = 0;
        int _Extend = 0;
        int _Counter = 0;
    };

    static void Clear();
    static void ADD(const CsvRow& row);

    /// Where the recruiting rescue opens.
    static int GetUnlockStage(int key, int index) { return _CSV.At(key)._UnlockStage.at(index); }
    static int GetStartDialogue(int key, int rescue) { return _CSV.At(key)._Rescue.at(rescue)._StartDialogue; }
    static int GetEndDialogue(int key, int rescue) { return _CSV.At(key)._Rescue.at(rescue)._EndDialogue; }
    /// The chapter of its rescues, and the way back.
    static int GetChapter(int key) { return _CSV.At(key)._Chapter; }
    static int GetColleague(int chapter) { return chapter - ChapterKey::FirstRescue; }
    /// The item key of its stones.
    static int GetItem(int key) { return _CSV.At(key)._Item; }

    /// The line comes first. Its stat only labels it on the screen.
    static Stat GetStatType(int line, int key) { return _CSV.At(key)._Line.at(line)._StatType; }
    static double GetUpValue(int line, int key) { return _CSV.At(key)._Line.at(line)._UpValue; }
    /// 0 until the colleague is recruited.
    static double GetStatValue(int line, int key);

    /// The cat level that opens the extra skill slot and the second ability line, and the slot's price before then.
    static int GetUnlockSkill(int key) { return _CSV.At(key)._UnlockSkill; }
    static Resource GetExtendCost(int key) { return _CSV.At(key)._ExtendCost; }
    /// The transcendence that opens the second ability line, and its price before then.
    static int GetUnlockAbilitySlot(int key) { return _CSV.At(key)._UnlockAbilitySlot; }
    static Resource GetUnlockAbilityCost(int key) { return _CSV.At(key)._UnlockAbilityCost; }

    static void Reset();
    static void SetValue(int key, const Data& data);

    /// 0 until the colleague is recruited.
    static int GetLV(int key) { return _Data.At(key)._LV; }
    static bool IsRecruited(int key) { return GetLV(key) > 0; }
    static void AddLV(int key, int value);
    /// The sum of all levels.
    static int GetColleagueLevelUp();

    static int GetTranscendence(int key) { return _Data.At(key)._Transcendence; }
    static void AddTranscendence(int key);
    /// A running total, which transcending does not spend. Only a recruited colleague gathers it.
    static std::int64_t GetPotential(int key) { return _Data.At(key)._Potential; }
    static void AddPotential(int key);
    static void SetPotential(int key, std::int64_t potential);
    /// Whether the potential is what this transcendence asks for, even at the highest one.
    static bool GetTransable(int key) { return _Transable.at(key); }

    static const Ability& GetAbility(int key, int line) { return _Data.At(key)._Ability.at(line); }
    static void SetAbility(int key, int line, Ability ability);
    /// The expiry of both lines. Setting it starts a day from now.
    static double GetAbilityTime(int key) { return _Data.At(key)._AbilityTime; }
    /// The first end, after that timestamp, of an ability that runs then; infinity if none does.
    static double GetNextAbilityEnd(double now);
    static void SetAbilityTime(int key);
    static void ExtendAbilityTime(int key, int count);
    /// What the lines that have not expired add to a stat.
    static double GetAbilityStatValue(Stat stat);
    /// The paid rolls that count toward the doubling price. Setting it counts one more, up to a limit.
    static int GetCounter(int key) { return _Data.At(key)._Counter; }
    static void SetCounter(int key);

    /// 1 when the second ability line, or the extra skill slot, is open by any means.
    static int GetAbilityExtend(int key);
    static void SetAbilityExtend(int key, int value);
    static int GetExtend(int key);
    static void SetExtend(int key, int value);

private:
    struct StatLine {
        Stat _StatType;
        double _StatValue, _UpValue;
    };

    struct Rescue {
        int _StartDialogue, _EndDialogue;
    };

    struct CSV {
        std::array<StatLine, 2> _Line;
        std::array<int, 2> _UnlockStage;
        int _UnlockSkill;
        Resource _ExtendCost;
        int _UnlockAbilitySlot;
        Resource _UnlockAbilityCost;
        std::array<Rescue, 2> _Rescue;
        int _Item, _Chapter;
    };

    static void CheckTransable(int key);
    static bool IsOpenByLevel(int key);
    static void LoadRow(const WireRow& row);
    static WireRow BuildRow(int key);
    /// Queues the row; `statsKept` as for `ServerTable::Upsert`.
    static void Save(int key, bool statsKept = false);

    static inline KeyedRows<int, CSV> _CSV{"Colleague_Type"};
    static KeyedRows<int, Data> _Data;
    static inline std::array<bool, Count> _Transable{};
    static const ServerTable _Server;
};

} // namespace wl
