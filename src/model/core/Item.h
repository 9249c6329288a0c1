#pragma once

#include "base/Enum.h"
#include "model/core/ChangeListener.h"
#include "model/core/ResetType.h"
#include "model/core/Resource.h"

#include <string>
#include <vector>

namespace wl {

class CsvRow;

/// Which tab of the bag lists an item.
WL_ENUM(ItemType, non, cost, collection);

/// Every countable currency and consumable, with the player's balances and the red dots that depend on them. A change
/// is local at once, queued for the server, and announced under the item's key.
class Item : public ChangeListener<int> {
public:
    /// The keys that the code names; the table holds more.
    enum Key : int {
        /// The premium currency is two balances that read and pay as one. `FreeDia` is spent first, and a change of
        /// either is announced as `Dia`.
        FreeDia = 0,
        Dia = 1,
        Gold = 2,
        StarHeart = 3,
        LevelPoint = 4,
        Exp = 5,
        Emerald = 7,
        ZodiacMaterial = 8,
        MagicCube = 9,
        OvercomeMaterial = 10,
        ColleagueMaterial = 16,
        /// The stones are in colleague order: `FireStone + colleague`.
        FireStone = 17,
        WaterStone = 18,
        WindStone = 19,
        LandStone = 20,
        LakeTicket = 21,
        PlanetTicket = 22,
        HuntTicket = 23,
        CollectTicket = 24,
        SanctuaryTicket = 25,
        Mileage = 26,
        MineTicket = 27,
        BattleTicket = 28,
        AttendanceTicket = 1001,
        /// Purchase counters of the two store products that get a red dot while they can be taken.
        StoreCounter0 = 1021,
        StoreCounter1 = 1024,
        SpecialAttendanceTicket = 2001,
        AbilityExtension = 4001,
    };

    enum class RedDot {
        CatLevelUp = 0,
        LevelPoint = 1,
        FireLevelUp = 2,
        WaterLevelUp = 3,
        WindLevelUp = 4,
        LandLevelUp = 5,
        Lake = 6,
        Planet = 7,
        Hunt = 8,
        Collect = 9,
        Sanctuary = 10,
        StoreCounter0 = 11,
        StoreCounter1 = 12,
        Mine = 13,
        Battle = 14,
        LandSkillUp = 19,
        StoreBuyable = 20,
    };

    static void Clear();
    static void ADD(const CsvRow& row);
    static void Reset();

    static const Picture* GetTexture(int key);
    static std::string GetName(int key);
    static std::string GetDesc(int key);
    static std::string GetNotEnough(int key);
    static double GetMax(int key);
    static ResetType GetReset(int key);
    /// The items of one type, in table order.
    static std::vector<Resource> GetResource(ItemType itemType);

    /// Either premium key gives the sum of the pair, unless `separation` asks for its own balance.
    static double GetValue(int key, bool separation = false);
    /// Takes a balance from the server: nothing is sent back.
    static void SetValue(int key, double value);
    /// Grants up to the cap. A balance that was above the cap drops to it.
    static void AddValue(int key, double value);
    /// Pays; the caller has tested the balance.
    static void UseValue(int key, double value);

    /// Recomputes the dots that this item feeds.
    static void CheckRedDot(int key);
    /// Recomputes the level-up dot of one colleague, whose level or transcendence has changed.
    static void CheckColleagueRedDot(int colleague);
    static bool GetRedDot(RedDot dot);
    static bool GetColleagueRedDot(int colleague);
};

} // namespace wl
