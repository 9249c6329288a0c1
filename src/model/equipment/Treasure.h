/// Treasures are crafted in pieces from materials. A piece buys one attempt at the next level, and each level adds the
/// treasure's stat once more. An index is its row's position, from 0.
#pragma once

#include "model/core/Resource.h"
#include "model/core/Stat.h"
#include "model/equipment/RedDotList.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

class CsvRow;
struct Picture;

class Treasure {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);
    static int GetCnt() { return _CSV.Size(); }
    /// Every index, owned or not.
    static const std::vector<int>& GetData() { return _CSV.Keys(); }
    static std::string GetName(int index);
    static std::string GetDesc(int index);
    static const Picture* GetTexture(int index);
    static Stat GetStatType(int index) { return _CSV.At(index)._StatType; }
    static int GetUpgradeLimit(int index) { return _CSV.At(index)._UpgradeLimit; }
    /// The ingredients of one piece.
    static const std::vector<Resource>& GetResource(int index) { return _CSV.At(index)._Cost; }

    static void Reset();
    static void SetData(int index, int receive, double value, int enchant);
    static bool GetGet(int index) { return _Data.At(index)._Get; }
    static int GetReceive(int index) { return _Data.At(index)._Receive; }
    /// Pieces held.
    static double GetValue(int index) { return _Data.At(index)._Value; }
    static int GetEnchant(int index) { return _Data.At(index)._Enchant; }
    static bool IsMaxEnchant(int index) { return GetEnchant(index) >= GetUpgradeLimit(index); }
    static int GetTreasureEnchant();

    /// `add` previews that many more levels.
    static double GetStatValue(int index, int add);
    /// Of all owned treasures together.
    static double GetTakeStatValue(Stat stat);

    static void AddValue(int index, double pieces);
    /// Every piece spent counts as an attempt for the events and the guide.
    static void UseValue(int index, double pieces);
    static void AddEnchant(int index, int levels);
    /// Spends a piece on one attempt, and tells the player how it went. False when no attempt could be made.
    static bool TryEnchant(int index);

    /// Materials change without telling this table, so the stage screen checks every frame.
    static void CheckMakeable(int index);
    static bool GetMakeable(int index) { return _MakeableList.Contains(index); }
    static bool GetMakeable() { return _MakeableList.Any(); }
    /// Whether some treasure has a piece to spend and a level to gain.
    static bool GetUpgradeable();

private:
    struct CSV {
        std::string _Name;
        std::string _Desc;
        std::string _Texture;
        Stat _StatType;
        double _StatValue;
        int _UpgradeLimit;
        std::vector<Resource> _Cost;
    };

    struct Data {
        bool _Get = false;
        int _Receive = 0; ///< Only kept for the server's row.
        double _Value = 0;
        int _Enchant = 0;
    };

    static WireRow BuildRow(int index);
    static std::vector<WireRow> BuildOwnedRows();

    static inline KeyedRows<int, CSV> _CSV{"Treasure"};
    static inline KeyedRows<int, Data> _Data{"Treasure"};
    static inline RedDotList<int> _MakeableList;
    static const ServerTable _Server;
};

} // namespace wl
