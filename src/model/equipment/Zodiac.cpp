/*
 * Keeps the player's zodiac pieces, each under its own id with a kind, a grade step and an enchant
 * level. Loaded, added and drawn pieces all enter through SetData; it and AddGradeEx pass a live
 * piece to Discover, which may offer it for wearing and then marks it in the book. Removal keeps
 * the entry and only changes its kind, so code that wants the pieces in hand goes through IsLive
 * or GetLiveIDs. Where a method takes a network flag, false leaves the sending to the caller.
 */
#include "model/equipment/Zodiac.h"

#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/ResourceMgr.h"
#include "model/equipment/EquipChange.h"
#include "model/equipment/UpgradeTables.h"
#include "model/online/CSVMgr.h"
#include "model/online/NetworkMgr.h"
#include "model/online/WebSocketMgr.h"

namespace wl {

const ServerTable Zodiac::_Server({
    ._Name = "T_ItemEquip",
    ._Keys = {"ID"},
    ._Load = LoadPiece,
    ._Rows =
        [] {
            std::vector<int> stored = _Data.Keys();
            // A piece removed without sending drops out here, while one removed with sending keeps
            // its row, marked as removed.
            std::erase_if(stored, [](int id) { return !_Data.At(id)._Stored; });
            return BuildRows(stored, BuildRow);
        },
    ._FeedsStats = true,
});

void Zodiac::LoadPiece(const WireRow& row)
{
    const int id = row.Int("ID");
    // The id is noted before the row is checked. If SetData throws, the note stays, and CreateID
    // will not hand that id to a new piece, whose row would replace the unread one.
    _UnreadIDs.insert(id);
    SetData(id, row.Int("ItemKey"), row.Int("GradeEx"), row.Int("Enchant"), false);
    _UnreadIDs.erase(id);
}

WireRow Zodiac::BuildRow(int id)
{
    return {{"ID", id}, {"ItemKey", GetKey(id)}, {"GradeEx", GetGradeEx(id)}, {"Enchant", GetEnchant(id)}};
}

void Zodiac::ADD(const CsvRow& row)
{
    constexpr int SlotColumn = 4;

    CsvCursor cells(row);
    const int key = cells.Int();
    CSV kind;
    kind._Name = cells.Text();
    kind._Desc = cells.Text();
    kind._Texture = cells.Text();
    const int slot = cells.Int();
    // The range is checked on the plain number, before it becomes an EquipSlot.
    if (slot < 0 || slot >= Player::ZodiacSlotCnt)
        row.Refuse(SlotColumn, "there is no such slot");
    kind._EquipSlot = static_cast<EquipSlot>(slot);
    for (Line& line : kind._Lines)
        line = {._StatType = cells.Get<Stat>(), ._StatValue = cells.Double()};
    kind._Collect = cells.Int();
    _CSV.Add(key, std::move(kind));
}

std::string Zodiac::GetName(int kind)
{
    return CSVMgr::GetString(_CSV.At(kind)._Name);
}

std::string Zodiac::GetFullName(int kind, int step)
{
    return CSVMgr::GetString(Numbered("GradeEx", step), GetName(kind));
}

std::string Zodiac::GetDesc(int kind)
{
    return CSVMgr::GetString(_CSV.At(kind)._Desc);
}

const Picture* Zodiac::GetTexture(int kind, int step)
{
    const std::string& texture = _CSV.At(kind)._Texture;
    // The plainest grade's drawing bears the kind's own name; each grade above it has one of its own.
    if (IsGeneric(kind) || step < 0 || step >= ZodiacGradeEx::GetCnt() || ZodiacGradeEx::GetGrade(step) <= PlainGrade)
        return ResourceMgr::GetTexture("Zodiac", texture);
    return ResourceMgr::GetTexture("Zodiac", fmt::format("{}_{}", texture, ZodiacGradeEx::GetGrade(step)));
}

void Zodiac::Reset()
{
    _Data.Clear();
    _UnreadIDs.clear();
    _IDList.clear();
    _Upgradeable = false;
    _RewardableList.Clear();
    _Reward.Clear();
    // Each kind needs its book entry before pieces are loaded, because SetData looks the piece up
    // in the book.
    for (int kind : _CSV.Keys())
        _Reward.Add(kind);
}

bool Zodiac::IsLive(int id)
{
    // Being in the data is not enough, since removed pieces stay there; it is tested first because
    // an unknown id has no kind to read.
    return _Data.Contains(id) && GetKey(id) != Removed;
}

std::vector<int> Zodiac::GetLiveIDs()
{
    std::vector<int> ids = _Data.Keys();
    std::erase_if(ids, [](int id) { return !IsLive(id); });
    return ids;
}

Resource Zodiac::GetEnchantCost(int id)
{
    return UpgradeZodiac::GetDiscountedCost(GetEnchant(id));
}

int Zodiac::GetDataCnt()
{
    return static_cast<int>(GetLiveIDs().size());
}

bool Zodiac::CheckDataCnt(int count)
{
    // The count is what is about to be added: with a limit of 100, 97 pieces and 3 more pass, but
    // 98 and 3 do not.
    if (GetDataCnt() + count <= Config::GetValue("Max_Zodiac", 0))
        return true;
    Notice::ToastKey("Max_Zodiac");
    return false;
}

int Zodiac::CreateID()
{
    // Takes the lowest free id, so those of removed pieces are used again: with 1 and 3 live, the
    // next is 2. Counting starts at 1 because 0 marks an empty slot.
    int id = 1;
    while (IsLive(id) || _UnreadIDs.contains(id))
        ++id;
    return id;
}

int Zodiac::AddData(int kind, int step, int enchant, bool network)
{
    const int id = CreateID();
    SetData(id, kind, step, enchant, network);
    return id;
}

void Zodiac::AddDrawn(const std::vector<Resource>& drawn)
{
    std::vector<ZodiacDraw> pieces;
    for (const Resource& piece : drawn) {
        // Each piece is stored before the next id is sought, so no two share one. None is sent by
        // itself; the whole draw goes out in a single call below.
        const int id = AddData(piece.GetDataKey(), static_cast<int>(piece.GetDataValue()), 0, false);
        pieces.push_back({._ID = id, ._Key = GetKey(id), ._Grade = GetGradeEx(id)});
    }
    NetworkMgr::GachaZodiac(pieces);
}

void Zodiac::SetData(int id, int kind, int step, int enchant, bool network)
{
    const bool live = kind != Removed;
    // A removed row passes without a check of its kind or step, so that it can still be loaded; a
    // live piece needs a known kind and a step from 0 to the top one.
    if (id < 1 || (live && (!_CSV.Contains(kind) || step < 0 || step > ZodiacGradeEx::TopStep)))
        throw Error("there can be no zodiac piece {} of kind {} at step {}", id, kind, step);

    _Data.GetOrAdd(id) = {._Key = kind, ._GradeEx = step, ._Enchant = enchant};
    // A removed piece has no kind to show in the book or offer for wearing.
    if (live)
        Discover(id);
    if (network)
        _Server.Upsert(BuildRow(id));
}

void Zodiac::AddGradeEx(int id, int add, bool network)
{
    // The new step is checked before it is written, so a refused rise leaves the piece as it was.
    const int step = GetGradeEx(id) + add;
    if (step > ZodiacGradeEx::TopStep)
        throw Error("zodiac piece {} cannot rise to step {}", id, step);

    _Data.At(id)._GradeEx = step;
    CounterFacts::Report(Stat::Zodiac_Upgrade, 1);
    if (step == Config::GetValue("Chatboard_SyntheticZodiac", 0) ||
        step == Config::GetValue("Chatboard_SyntheticZodiac", 1))
        WebSocketMgr::Board("Synthetic_Zodiac", Player::GetName(), {GetKey(id), step});
    Discover(id);
    if (network)
        _Server.Upsert(BuildRow(id));
}

void Zodiac::AddEnchant(int id, int add)
{
    _Data.At(id)._Enchant += add;
    CounterFacts::Report(Stat::Zodiac_Enchant, add);
    _Server.Upsert(BuildRow(id));
}

void Zodiac::RemoveData(int id, bool network)
{
    if (!_Data.Contains(id))
        return;
    // The slot is emptied and the grade stat renewed while the piece still has its kind, so
    // neither meets a worn piece that is already removed.
    for (int slot = 0; slot < Player::ZodiacSlotCnt; ++slot) {
        if (Player::GetZodiacSlot(slot) == id) {
            Player::SetZodiacSlot(slot, 0);
            Player::SetZodiacGradeStat();
        }
    }
    _Data.At(id)._Key = Removed;
    _Data.At(id)._Stored = network;
    if (network)
        _Server.Upsert(BuildRow(id));
}

void Zodiac::Discover(int id)
{
    // In this order, because only what the book has not seen is offered.
    CheckEquipChange(id);
    SetReward(GetKey(id), GetGradeEx(id), BookState::Collected, true);
}

void Zodiac::CheckEquipChange(int id)
{
    const int kind = GetKey(id);
    const int step = GetGradeEx(id);
    // Only a kind and step new to the book can lead to an offer, so a second identical piece does
    // not.
    if (IsGeneric(kind) || GetReward(kind, step) != BookState::Missing)
        return;

    const int pending = EquipChange::_PendingZodiac();
    const int worn = Player::GetZodiacSlot(ToInt(GetEquipSlot(kind)));
    // Zero means no piece, so it is tested before any grade is read. A tie replaces the pending
    // offer but not the worn piece: with step 5 worn and step 6 pending, another 6 is offered and
    // a 5 is not.
    if ((pending == 0 || step >= GetGradeEx(pending)) && (worn == 0 || step > GetGradeEx(worn)))
        EquipChange::Offer(DataType::Zodiac, id);
}

} // namespace wl
