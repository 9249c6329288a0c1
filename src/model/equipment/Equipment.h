/// What rods, artifacts and guardians have in common beyond their Inventory: a name and a picture, an enchant with a
/// limit and a price, and the merging of a fixed number of copies into one copy of a better entry.
///
/// `Table` supplies, besides what Inventory asks for, a row derived from `EquipmentRow`, its price table `Prices`, and
/// `PromotionStep`: how many keys above an entry its merge result stands. Its `Name` is also its picture folder.
#pragma once

#include "model/core/Resource.h"
#include "model/equipment/Inventory.h"

#include <string>

namespace wl {

struct Picture;

struct EquipmentRow {
    std::string _Name;
    std::string _Desc;
    std::string _Texture;
    int _UpgradeLimit;
    int _UpgradeCost_Multiple;
};

template <class Table>
class Equipment : public Inventory<Table> {
public:
    static void Clear();
    /// Without placeholder rows.
    static int GetCnt();
    static std::string GetName(int key);
    static std::string GetDesc(int key);
    static const Picture* GetTexture(int key);

    static int GetUpgradeLimit(int key);
    static int GetUpgradeCostMultiple(int key);
    static bool IsMaxEnchant(int key);
    /// The price of the next enchant, with the player's discount.
    static Resource GetEnchantCost(int key);
    static int GetEquipEnchant() { return Inventory<Table>::GetTotalEnchant(); }

    /// Whether there is a better entry to merge into, and its key.
    static bool HasPromotion(int key);
    static int GetPromotionKey(int key);
    /// The copies that one merge takes.
    static int GetPromotionValue();
    /// How many merges the copies held are good for.
    static int GetPromotionCnt(int key);

protected:
    static bool IsUpgradable(int key) { return GetPromotionCnt(key) > 0; }
    /// The enchant level with `add` levels of preview, which count only below the limit.
    static int PreviewLevel(int key, int add);
};

} // namespace wl
