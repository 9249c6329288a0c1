/// Zodiac gear. Unlike the other equipment each piece is a thing of its own, with an id from 1, a kind, a grade step
/// and an enchant level. The kinds and pieces are in Zodiac.cpp, their page of the collection book in ZodiacBook.cpp,
/// and the bag's lists and synthesis in ZodiacSynthesis.cpp.
#pragma once

#include "model/core/Resource.h"
#include "model/core/Stat.h"
#include "model/equipment/BookState.h"
#include "model/equipment/RedDotList.h"
#include "model/equipment/ZodiacGradeEx.h"
#include "model/online/ServerTable.h"

#include <array>

namespace wl {

struct Picture;

/// The number of a member is that of the player's zodiac slot.
WL_ENUM(EquipSlot, Weapon, Necklace, Gloves, Armor, Belt, Shoes);

class Zodiac {
public:
    static constexpr int GradeLineCnt = 5;
    static constexpr int FirstLineGrade = 2;
    /// The bag's filter that follows the six slots.
    static constexpr int AllSlots = 6;
    /// What `GetCollect` gives for a common kind, which the book lists at every step, and for a rare one, which it
    /// lists from step 3. Any other kind is not in the book.
    static constexpr int CollectCommon = 0;
    static constexpr int CollectRare = 2;
    /// The grade whose drawing has no ornament.
    static constexpr int PlainGrade = 1;

    /// A kind and a grade step.
    using Entry = std::pair<int, int>;

    // Kinds
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);
    static int GetCnt() { return _CSV.Size(); }
    static std::string GetName(int kind);
    static std::string GetFullName(int kind, int step);
    static std::string GetDesc(int kind);
    /// The kind's drawing at the grade of that step, richer at each grade. A generic kind has one drawing.
    static const Picture* GetTexture(int kind, int step);
    static EquipSlot GetEquipSlot(int kind) { return _CSV.At(kind)._EquipSlot; }
    static int GetCollect(int kind) { return _CSV.At(kind)._Collect; }
    /// The extra lines, of which line n counts from grade `FirstLineGrade` + n.
    static Stat GetStatType(int kind, int line) { return _CSV.At(kind)._Lines.at(line)._StatType; }
    static double GetStatValue(int kind, int line) { return _CSV.At(kind)._Lines.at(line)._StatValue; }
    /// Each slot has one generic kind, which is only a material.
    static bool IsGeneric(int kind) { return kind % KindsPerSlot == GenericKind; }
    static int GetGenericKey(EquipSlot slot) { return ToInt(slot) * KindsPerSlot + GenericKind; }

    // Pieces
    static void Reset();
    /// Whether the player holds a piece of that id.
    static bool IsLive(int id);
    /// The piece's kind. It is 0 from the piece's removal until a new piece takes the id.
    static int GetKey(int id) { return _Data.At(id)._Key; }
    static int GetGradeEx(int id) { return _Data.At(id)._GradeEx; }
    static int GetEnchant(int id) { return _Data.At(id)._Enchant; }
    /// The price of the next enchant, with the player's discount.
    static Resource GetEnchantCost(int id);
    static int GetDataCnt();
    /// Whether there is room for so many more pieces; a refusal is told to the player.
    static bool CheckDataCnt(int count);

    /// Returns the new piece's id. It is stored even when the bag is full.
    static int AddData(int kind, int step, int enchant, bool network);
    /// Stores the pieces of one draw, each given as a reward whose amount is its step, and sends them in one request.
    static void AddDrawn(const std::vector<Resource>& drawn);
    static void SetData(int id, int kind, int step, int enchant, bool network);
    static void AddGradeEx(int id, int add, bool network);
    static void AddEnchant(int id, int add);
    /// A worn piece leaves its slot. An id that was never used, such as 0, is ignored.
    static void RemoveData(int id, bool network);

    // The collection book. It records every kind but the generic ones; only what it lists is claimed and counted.
    /// A `BookState`.
    static int GetReward(int kind, int step) { return _Reward.At(kind).at(step); }
    /// A state that is no higher than the present one changes nothing.
    static void SetReward(int kind, int step, int value, bool network);
    static bool GetRewardable(int kind, int step) { return _RewardableList.Contains({kind, step}); }
    static bool GetRewardable() { return _RewardableList.Any(); }
    static int GetCollectCnt() { return CountFrom(BookState::Collected); }
    static int GetReceiveCnt() { return CountFrom(BookState::Claimed); }
    static std::vector<Entry> GetSortZodiacList();

    // The bag's list, and synthesis
    /// Lists the pieces of a slot, or of `AllSlots`, best first. While a synthesis is set up, those that cannot rise
    /// are left out.
    static void SetIDList(int filter, bool synthesis);
    /// Lists the main piece of a synthesis, then the pieces that can be its materials.
    static void SetMaterialList(int mainID);
    static bool IsMaterial(int id, int mainID);
    static int GetIDListCnt() { return static_cast<int>(_IDList.size()); }
    static int GetDataID(int num) { return _IDList.at(num); }
    /// Merges every three spare pieces of one kind and one of the three lowest steps, and shows the results.
    static void AllSynthetic();
    /// Whether that would merge anything, as of the last check.
    static void CheckUpgradable();
    static bool GetUpgradeable() { return _Upgradeable; }

private:
    static constexpr int KindsPerSlot = 100;
    static constexpr int GenericKind = 99;
    static constexpr int Removed = 0;

    struct Line {
        Stat _StatType;
        double _StatValue;
    };

    struct CSV {
        std::string _Name;
        std::string _Desc;
        std::string _Texture;
        EquipSlot _EquipSlot;
        std::array<Line, GradeLineCnt> _Lines;
        int _Collect;
    };

    struct Data {
        int _Key = Removed;
        int _GradeEx = 0;
        int _Enchant = 0;
        /// The server has a row for it. It deletes the rows of the pieces that a merge of all uses up, where a piece
        /// removed on its own is written with no kind; the two mean the same.
        bool _Stored = true;
    };

    static int CreateID();
    static std::vector<int> GetLiveIDs();
    static void CheckEquipChange(int id);
    /// What follows a piece's arrival at its kind and step.
    static void Discover(int id);
    static void LoadPiece(const WireRow& row);
    static WireRow BuildRow(int id);

    static bool IsListed(int kind, int step);
    static std::vector<Entry> GetListed();
    static void CheckRewardable(int kind, int step);
    static int CountFrom(int state);
    static void SetZodiacReward(const WireRow& row);
    static WireRow BuildBookRow(int kind);

    /// Not enchanted and not worn.
    static bool IsSpare(int id);
    /// The spare pieces of a step, by kind.
    static KeyedRows<int, std::vector<int>> GroupSpares(int step);
    static void ShowRaised(std::vector<int> ids);

    static inline KeyedRows<int, CSV> _CSV{"Zodiac"};
    /// Every list walks the pieces in the order in which their ids were first stored.
    static inline KeyedRows<int, Data> _Data{"Zodiac pieces"};
    /// The ids of stored rows that could not be loaded, which a new piece must not overwrite.
    static inline std::set<int> _UnreadIDs;
    static inline KeyedRows<int, std::array<int, ZodiacGradeEx::StepCnt>> _Reward{"Zodiac"};
    static inline RedDotList<Entry> _RewardableList;
    static inline std::vector<int> _IDList;
    static inline bool _Upgradeable = false;
    static const ServerTable _Server;
    static const ServerTable _BookServer;
};

} // namespace wl
