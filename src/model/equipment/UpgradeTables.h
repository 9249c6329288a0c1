/// What the next enchant of a piece of equipment takes, level by level. A row's position is the level that it leads
/// from; a level cell, where a file has one, is there for whoever edits the file.
#pragma once

#include "model/core/Resource.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

namespace wl {

/// `Table` supplies its `Name`, and hides `FirstCell` when the price does not open the row.
template <class Table>
class EnchantPrices {
public:
    static constexpr int FirstCell = 0;

    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);
    static int GetCount() { return _CSV.Size(); }

    /// The plain price.
    static Resource GetCost(int lv) { return _CSV.At(lv); }
    /// What the player pays: the plain price times the item's own multiple, less the equipment discount.
    static Resource GetDiscountedCost(int lv, int itemMultiple = 1);

private:
    static inline KeyedRows<int, Resource> _CSV{Table::Name};
};

struct UpgradeFishingRod : EnchantPrices<UpgradeFishingRod> {
    static constexpr const char* Name = "upgrade_FishingRod";
};

struct UpgradeArtifact : EnchantPrices<UpgradeArtifact> {
    static constexpr const char* Name = "upgrade_Artifact";
};

struct UpgradeGuardian : EnchantPrices<UpgradeGuardian> {
    static constexpr const char* Name = "Upgrade_Guardian";
};

struct UpgradeZodiac : EnchantPrices<UpgradeZodiac> {
    static constexpr const char* Name = "Upgrade_Zodiac";
    static constexpr int FirstCell = 1;

    static double GetCostValue(int lv) { return GetCost(lv).GetDataValue(); }
    /// The amount that a reset from this enchant level gives back: a tenth of the plain prices below it.
    static double GetRefund(int enchant);
};

/// A treasure's enchant always takes one piece, but it can fail.
class UpgradeTreasure {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);
    static int GetCount() { return _CSV.Size(); }

    /// The chance of success, in percent.
    static float GetLvPer(int lv) { return _CSV.At(lv); }

private:
    static inline KeyedRows<int, float> _CSV{"upgrade_Treasure"};
};

} // namespace wl
