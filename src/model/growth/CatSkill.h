// The cat's own skills, collected as copies that are then spent on enchanting them. Each is a row of Skill too, under
// the same key. The two slots that hold them are Player's.
#pragma once

#include "model/core/Stat.h"
#include "model/equipment/Inventory.h"
#include "model/online/CsvRow.h"

namespace wl {

class CatSkill : public Inventory<CatSkill> {
public:
    static constexpr const char* Name = "CatSkill";

    static void Clear();
    static void ADD(const CsvRow& row);
    static int GetCnt() { return _CSV.Size(); }
    static int GetKey(int index) { return _CSV.KeyAt(index); }
    static bool CheckCatSkill(int skillKey) { return _CSV.Contains(skillKey); }
    /// The number of a RareType.
    static int GetGrade(int key) { return _CSV.At(key)._Grade; }

    /// The bonus for owning a skill, equipped or not: its stat, its value at enchant 0 and its value now.
    static Stat GetTakeStatType(int key) { return _CSV.At(key)._TakeStatType; }
    static double GetTakeStatValue(int key) { return _CSV.At(key)._TakeStatValue; }
    static double GetTakeStatUpValue(int key);
    /// What all owned skills add to a stat.
    static double GetTakeStatUpValue(Stat stat);

    /// The owned skills, highest grade first.
    static std::vector<int> GetData();

    /// The copies for the skill's next enchant level, and for rising from any level.
    static int GetUpgradeCost(int key) { return GetCostAt(GetEnchant(key)); }
    static int GetCostAt(int enchant);
    static bool IsMaxEnchant(int key);
    /// One level; a refusal says why.
    static bool Enchant(int key);
    /// As many levels of every owned skill as its copies pay for.
    static void EnchantAll();

private:
    friend Inventory;

    struct CSV {
        Stat _TakeStatType;
        double _TakeStatValue, _TakeUpValue;
        int _Grade;
    };

    static bool IsUpgradable(int key);
    static void ReportLoaded();
    static void ReportEnchant(int key, int levels);
    static WireRow BuildRow(int key);

    static inline KeyedRows<int, CSV> _CSV{Name};
    static const ServerTable _Server;
};

extern template class Inventory<CatSkill>;

} // namespace wl
