/// A table of skins, each owned for good or for a time. Skin 0 is the base skin, which everyone owns.
///
/// `Table` derives from it, befriends it, and instantiates it in its source from Wardrobe.inl. It supplies its `Name`,
/// which also names its server table and that table's columns, and `_CSV`, a KeyedRows of rows derived from `SkinRow`.
#pragma once

#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

#include <string>
#include <vector>

namespace wl {

struct Picture;

struct SkinRow {
    /// Reads the cells that follow the key.
    static SkinRow Read(CsvCursor& cells)
    {
        return {cells.Text(), cells.Text(), cells.Text(), cells.Text(), cells.Int()};
    }

    std::string _Name;
    std::string _Desc;
    std::string _Texture;
    std::string _Prefab;
    int _Type;
};

template <class Table>
class Wardrobe {
public:
    static constexpr int BaseSkin = 0;
    /// The types of skin.
    static constexpr int Permanent = 0;
    static constexpr int Timed = 1;

    static void Clear();
    static int GetCnt();
    static std::string GetName(int key);
    static std::string GetDesc(int key);
    static const Picture* GetTexture(int key);
    /// The name of its model.
    static const std::string& GetPrefab(int key);
    static int GetType(int key);

    static void Reset();
    static void SetData(int key, double value) { _Data.At(key) = value; }
    /// The count of a permanent skin, the expiry of a timed one.
    static double GetValue(int key) { return key == BaseSkin ? 1 : _Data.At(key); }
    /// Above 0 while it can be worn.
    static double GetActive(int key);
    /// Whether a worn skin has to come off.
    static bool IsExpired(int key);
    /// Extends a timed skin by that many seconds; sets the count of a permanent one.
    static void AddValue(int key, double value);
    /// The owned skins in table order, then the others from the last to the first.
    static std::vector<int> GetList();

private:
    static std::string Column(const char* suffix);
    static WireRow BuildRow(int key);

    static inline KeyedRows<int, double> _Data{Table::Name};
    static const ServerTable _Server;
};

} // namespace wl
