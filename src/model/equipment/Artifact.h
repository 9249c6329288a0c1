/// Collected charms with two stats each: an equip stat, which counts in the active loadout, and a take stat, which
/// counts from the first copy on. An id is its row's position; row 0 is a placeholder, so that 0 can be an empty slot.
#pragma once

#include "model/core/Stat.h"
#include "model/equipment/Equipment.h"

namespace wl {

class CsvRow;
struct UpgradeArtifact;

class Artifact : public Equipment<Artifact> {
public:
    static constexpr const char* Name = "Artifact";
    static constexpr int FirstKey = 1;
    static constexpr int ArtifactsPerRarity = 10;

    static void ADD(const CsvRow& row);
    /// A `RareType` number.
    static int GetRare(int id) { return (id - FirstKey) / ArtifactsPerRarity; }
    static Stat GetStatType(int id) { return _CSV.At(id)._StatType; }
    static Stat GetTakeStatType(int id) { return _CSV.At(id)._TakeStatType; }

    /// `add` previews that many more levels.
    static double GetStatValue(int id, int add);
    static double GetTakeStatValue(int id, int add);
    /// Of all owned artifacts together.
    static double GetTakeStatValue(Stat stat);

    /// Offers the artifact when no better one with its equip stat is owned.
    static void CheckEquipChange(int id);

private:
    friend Equipment;
    friend Inventory;
    using Prices = UpgradeArtifact;
    static constexpr int PromotionStep = ArtifactsPerRarity;

    struct CSV : EquipmentRow {
        Stat _StatType;
        double _StatValue;
        double _UpValue;
        Stat _TakeStatType;
        double _TakeStatValue;
        double _TakeStatUpValue;
    };

    static WireRow BuildRow(int id);
    static void ReportLoaded();
    static void ReportEnchant(int id, int levels);

    static inline KeyedRows<int, CSV> _CSV{Name};
    static const ServerTable _Server;
};

} // namespace wl
