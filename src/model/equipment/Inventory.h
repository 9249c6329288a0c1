/// The player's side of a table whose entries are collected as copies: which were ever owned, how many copies are held,
/// their enchant levels and collection-book claims, and the two red-dot lists that follow from those.
///
/// `Table` derives from it, befriends it, and instantiates it in its source from Inventory.inl. It supplies:
///
///     Name, _CSV                  its name, and its rows: a KeyedRows with whole-number keys
///     _Server, BuildRow(key)      its server table and that table's row
///     IsUpgradable(key)           the rule of the upgrade dot
///     ReportLoaded()              what follows the loading of a row
///     ReportEnchant(key, levels)  what follows an enchant
///
/// and it may hide `FirstKey` and `CheckEquipChange`.
#pragma once

#include "model/equipment/RedDotList.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

#include <vector>

namespace wl {

template <class Table>
class Inventory {
public:
    /// Rows below this key are placeholders, which cannot be owned.
    static constexpr int FirstKey = 0;

    static void Reset();
    /// Takes a stored row, and sends nothing. Whatever has a row is owned.
    static void SetData(int key, int receive, int value, int enchant);

    /// Whether it was ever owned: an entry stays owned when its last copy is merged away.
    static bool GetGet(int key) { return _Data.At(key)._Get; }
    /// 1 once its collection-book reward is claimed.
    static int GetReceive(int key) { return _Data.At(key)._Receive; }
    /// Copies held.
    static int GetValue(int key) { return _Data.At(key)._Value; }
    static int GetEnchant(int key) { return _Data.At(key)._Enchant; }
    /// The owned keys, in table order.
    static std::vector<int> GetData();
    /// Calls `visit` with the keys that GetData lists, in its order, without making the list.
    template <class Visit>
    static void ForEachOwned(Visit&& visit)
    {
        for (const auto& [key, data] : _Data)
            if (data._Get)
                visit(key);
    }
    static int GetTotalEnchant();
    static int GetReceiveCnt();

    /// These send the row. The caller has checked the copies held and the enchant limit.
    static void AddValue(int key, int count);
    static void UseValue(int key, int count);
    static void AddEnchant(int key, int levels);
    static void SetReceive(int key);

    static void CheckUpgradable(int key);
    static void CheckRewardable(int key);
    static bool GetUpgradable(int key) { return _UpgradableList.Contains(key); }
    static bool GetUpgradable() { return _UpgradableList.Any(); }
    static bool GetRewardable(int key) { return _RewardableList.Contains(key); }
    static bool GetRewardable() { return _RewardableList.Any(); }

protected:
    /// Runs before the first copy of an entry is stored.
    static void CheckEquipChange(int /*key*/) {}
    static void Send(int key);
    /// For the server table's `_Rows`. Only owned entries have a row.
    static std::vector<WireRow> BuildOwnedRows();

private:
    struct Data {
        bool _Get = false;
        int _Receive = 0;
        int _Value = 0;
        int _Enchant = 0;
    };

    static Data& Own(int key);
    static void CheckDots(int key);

    static inline KeyedRows<int, Data> _Data{Table::Name};
    static inline RedDotList<int> _UpgradableList;
    static inline RedDotList<int> _RewardableList;
};

} // namespace wl
