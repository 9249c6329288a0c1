// Every combat skill, be it the cat's, a colleague's or a fish's, and the player's level of each. The units carry the
// skills out; this table only says what they are.
#pragma once

#include "base/Signal.h"
#include "model/core/Stat.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"
#include "model/stage/Attribute.h"

#include <array>

namespace wl {

struct Picture;

WL_ENUM(SkillType, attack, buff, debuff, time, healing, cooltime, passive, summon, etc);

/// Whom a skill reaches.
enum class TargetType { HookedFish = 1, SwimFish, Cat, EveryFish };

/// The order of a skill's targets. Any number not named here orders them by unit key.
enum class TargetGroup { Random = 2, LowestHP, HighestMaxHP, LowestMaxHP };

class Skill {
public:
    static constexpr int BasicAttack = 1;
    static constexpr int FishAttack = 2;
    static constexpr int JumpStrike = 3;        ///< The cat's answer to a tap on a jumping boss.
    static constexpr int JumpStrikeBoost = 104; ///< A cat skill whose passive value strengthens JumpStrike.
    static constexpr int MultiShot = 304;       ///< Its passive value is the chance, in percent, of a double catch.

    /// For GetKey.
    static constexpr int AnyUnlock = -1;

    /// The key of a colleague's skill, both counted from 0.
    static constexpr int GetColleagueSkill(int colleague, int num)
    {
        return FirstColleagueSkill + colleague * KeysPerColleague + num;
    }

    static void Clear();
    static void ADD(const CsvRow& row);

    /// The colleague's skills that open at the transcendence `unlock`, in table order.
    static std::vector<int> GetKey(int colleague, int unlock = AnyUnlock);
    /// The owner: a colleague's key, or any other number for the cat itself.
    static int GetColleagueType(int key) { return _CSV.At(key)._ColleagueType; }
    /// The owner's transcendence from which the skill can be used.
    static int GetUnLock(int key) { return _CSV.At(key)._Unlock; }
    static int GetUpgradeMax(int key) { return _CSV.At(key)._UpgradeMax; }

    static std::string GetName(int key);
    static const Picture* GetTexture(int key);
    /// The picture's figure without its tile, which a silhouette would fill: "{icon}_shape". Cat skills have one.
    static const Picture* GetShape(int key);
    /// With `upValue`, the numbers include the level bonus.
    static std::string GetDesc(int key, bool upValue);
    /// What the caster says; empty for a silent skill.
    static std::string GetCatDesc(int key);
    static const std::string& GetCastEffect(int key) { return _CSV.At(key)._CastEffect; }
    static const std::string& GetCastSound(int key) { return _CSV.At(key)._CastSound; }
    static const std::string& GetHitEffect(int key) { return _CSV.At(key)._HitEffect; }
    static const std::string& GetHitSound(int key) { return _CSV.At(key)._HitSound; }

    static SkillType GetSkillType(int key) { return _CSV.At(key)._SkillType; }
    /// None when the row names none.
    static Stat GetSubType(int key) { return _CSV.At(key)._SkillValue._SubType; }
    /// Seconds between two hits, of a buff's period, of a held timer or off the cool-downs, by type.
    static float GetSkillTime(int key) { return _CSV.At(key)._SkillTime; }
    static float GetCoolTime(int key) { return _CSV.At(key)._CoolTime; }
    static TargetType GetTargetType(int key) { return _CSV.At(key)._TargetType; }
    static TargetGroup GetTargetGroup(int key) { return _CSV.At(key)._TargetGroup; }
    /// 0 reaches them all.
    static int GetTargetCount(int key) { return _CSV.At(key)._TargetCount; }

    static Attribute GetAttackAttribute(int key) { return static_cast<Attribute>(GetWhole(key, AttackAttribute)); }
    /// In percent, as is the penetration.
    static int GetAttackDamage(int key) { return GetWhole(key, AttackDamage); }
    static int GetAttackHit(int key) { return GetWhole(key, AttackHit); }
    static int GetAttackPen(int key) { return GetWhole(key, AttackPen); }
    /// Whether the cat's skill_inc adds to the damage percent.
    static bool GetAttackInc(int key) { return GetWhole(key, AttackInc) == 1; }
    static int GetHealingValue(int key) { return GetWhole(key, Amount); }
    /// The number of periods.
    static int GetBuffCnt(int key) { return GetWhole(key, BuffCnt); }
    /// Whether the level bonus lengthens the period in place of raising the value.
    static bool GetBuffTimeUp(int key) { return GetWhole(key, BuffTimeUp) == 1; }
    static int GetBuffValue(int key) { return GetWhole(key, BuffValue); }
    static double GetPassiveValue(int key, bool upValue);
    static int GetSummonValue(int key, bool upValue);

    /// The level bonus. A cat skill's level is its enchant level.
    static double GetUpValue(int key);
    /// What all passive skills add to a stat, whether or not the player owns them yet.
    static double GetPassiveValue(Stat stat);
    /// Rolls for a double catch, and shows it when it succeeds.
    static bool CheckMultiShot();

    static void Reset();
    static void SetValue(int key, int level);
    static int GetLV(int key) { return _Data.At(key); }
    static void AddLV(int key, int value);
    /// The level-ups bought, over all skills.
    static int GetSkillLevelUp();
    /// For a badge: whether the player has more stones than one of the colleague's skills asks for its next level.
    static bool GetUpgradeable(int colleague);

    /// The name of the skill effect that the fishing scene should show on the cat.
    static inline Signal<const std::string&> _OnMultiShot;

private:
    static constexpr int FirstLevel = 1;
    static constexpr int FirstColleagueSkill = 1001;
    static constexpr int KeysPerColleague = 1000;

    /// The places of the numbers that follow the sub-type in the value list; each type reads its own.
    enum Field {
        AttackAttribute,
        AttackDamage,
        AttackHit,
        AttackPen,
        AttackInc,
        FieldCount,
        BuffCnt = 0,
        BuffTimeUp,
        BuffValue,
        Amount = 0
    };

    struct Values {
        Stat _SubType = Stat::None;
        std::array<double, FieldCount> _Number{};
    };

    struct CSV {
        int _ColleagueType;
        std::string _Name, _Texture, _Desc, _CatDesc;
        SkillType _SkillType;
        Values _SkillValue;
        float _SkillTime;
        int _UpgradeMax;
        float _CoolTime;
        TargetType _TargetType;
        TargetGroup _TargetGroup;
        int _TargetCount;
        double _UpValue;
        std::string _CastEffect, _HitEffect, _CastSound, _HitSound;
        int _Unlock;
    };

    static int CountNumbers(SkillType type);
    static Values ReadValues(const CsvRow& row, int column, SkillType type);
    static int GetWhole(int key, Field field) { return static_cast<int>(_CSV.At(key)._SkillValue._Number[field]); }
    static WireRow BuildRow(int key);

    static inline KeyedRows<int, CSV> _CSV{"Skill"};
    static inline KeyedRows<int, int> _Data{"Skill"};
    static const ServerTable _Server;
};

} // namespace wl
