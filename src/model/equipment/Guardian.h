/// Small spirits that raise attack and health alike: every owned one by its take value, and the equipped one by its
/// equip value too. Keys run from 1.
#pragma once

#include "model/equipment/Equipment.h"

namespace wl {

class CsvRow;
struct UpgradeGuardian;

class Guardian : public Equipment<Guardian> {
public:
    static constexpr const char* Name = "Guardian";
    static constexpr int FirstKey = 1;
    static constexpr int GuardiansPerGrade = 4;

    static void ADD(const CsvRow& row);
    /// By position in the table, from 0.
    static int GetKey(int index) { return _CSV.KeyAt(index); }
    /// A `RareType` number.
    static int GetGrade(int key) { return (key - FirstKey) / GuardiansPerGrade; }
    /// The values at enchant 0.
    static double GetTakeValue(int key) { return _CSV.At(key)._TakeValue; }
    static double GetStatValue(int key) { return _CSV.At(key)._StatValue; }

    /// Whether the player's tier has opened the guardians.
    static bool GetUnlock();
    /// Tells the player which tier that is.
    static std::string GetUnlockText();

    /// The values now, or `add` levels further, even past the limit.
    static double GetTakeUpValue(int key, int add);
    static double GetStatUpValue(int key, int add);
    /// Of all owned guardians together.
    static double GetTakeStatValue();
    /// Of the equipped one; 0 without.
    static double GetEquipStatValue();

private:
    friend Equipment;
    friend Inventory;
    using Prices = UpgradeGuardian;
    static constexpr int PromotionStep = 1;

    struct CSV : EquipmentRow {
        double _StatValue;
        double _StatUpValue;
        double _TakeValue;
        double _TakeUpValue;
    };

    static WireRow BuildRow(int key);
    static void ReportLoaded();
    static void ReportEnchant(int key, int levels);

    static inline KeyedRows<int, CSV> _CSV{Name};
    static const ServerTable _Server;
};

} // namespace wl
