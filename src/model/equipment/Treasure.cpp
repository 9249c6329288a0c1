/*
 * Keeps the treasure table and the player's pieces and levels, and runs the enchant attempts. Rows
 * and player data share one index, so Reset needs the table filled first and then gives every
 * index an entry. SetData takes a stored row without sending anything, while AddValue, UseValue
 * and AddEnchant change the entry first and then send the row built from it. TryEnchant ties these
 * together: it spends a piece, and adds a level only if the roll succeeds.
 */
#include "model/equipment/Treasure.h"

#include "engine/Random.h"
#include "model/core/CounterFacts.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/PowerFactor.h"
#include "model/core/ResourceCells.h"
#include "model/core/ResourceMgr.h"
#include "model/equipment/UpgradeTables.h"
#include "model/online/CSVMgr.h"
#include "model/online/WebSocketMgr.h"

#include <algorithm>

namespace wl {

namespace {

constexpr int IngredientCnt = 6;
constexpr int LevelsPerNotice = 100;
constexpr int PerMille = 1000;
constexpr float PerMillePerPercent = 10;
/// By index.
constexpr std::array AttemptCounters = {Stat::Treasure_Enchant_Str, Stat::Treasure_Enchant_Time,
                                        Stat::Treasure_Enchant_Life, Stat::Treasure_Enchant_Con,
                                        Stat::Treasure_Enchant_Mortal};

} // namespace

const ServerTable Treasure::_Server({
    ._Name = "T_Treasure",
    ._Keys = {"TreasureIndex"},
    ._Load =
        [](const WireRow& row) {
            SetData(row.Int("TreasureIndex"), row.Int("TreasureReceive"), row.Double("TreasureValue"),
                    row.Int("TreasureEnchant"));
        },
    ._Rows = BuildOwnedRows,
    ._FeedsStats = true,
});

WireRow Treasure::BuildRow(int index)
{
    return {{"TreasureIndex", index},
            {"TreasureReceive", GetReceive(index)},
            {"TreasureValue", GetValue(index)},
            {"TreasureEnchant", GetEnchant(index)}};
}

std::vector<WireRow> Treasure::BuildOwnedRows()
{
    std::vector<int> owned;
    // GetData lists unowned treasures too, and without this filter they would get server rows as
    // well.
    std::ranges::copy_if(GetData(), std::back_inserter(owned), GetGet);
    return BuildRows(owned, BuildRow);
}

void Treasure::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    cells.Skip(); // The key as the file's editor sees it.
    // The running count serves as the index, so moving rows in the file would attach stored
    // progress to other treasures. Braced initializers are evaluated from left to right, which
    // keeps each cell with its field.
    _CSV.Add(GetCnt(), {._Name = cells.Text(),
                        ._Desc = cells.Text(),
                        ._Texture = cells.Text(),
                        ._StatType = cells.Get<Stat>(),
                        ._StatValue = cells.Double(),
                        ._UpgradeLimit = cells.Int(),
                        ._Cost = ReadResources(cells, IngredientCnt)});
}

std::string Treasure::GetName(int index)
{
    return CSVMgr::GetString(_CSV.At(index)._Name);
}

std::string Treasure::GetDesc(int index)
{
    return CSVMgr::GetString(_CSV.At(index)._Desc);
}

const Picture* Treasure::GetTexture(int index)
{
    return ResourceMgr::GetTexture("Treasure", _CSV.At(index)._Texture);
}

void Treasure::Reset()
{
    _Data.Clear();
    _MakeableList.Clear();
    // Unowned treasures get an empty entry too, so the getters can be asked about any index.
    for (int index : GetData())
        _Data.Add(index);
}

void Treasure::SetData(int index, int receive, double value, int enchant)
{
    // A stored row is itself the proof of ownership, so the flag is set whatever the other values
    // are.
    _Data.At(index) = {._Get = true, ._Receive = receive, ._Value = value, ._Enchant = enchant};
    CounterFacts::Moved(Stat::Treasure_LevelUp);
}

int Treasure::GetTreasureEnchant()
{
    int total = 0;
    for (const auto& [index, data] : _Data)
        total += data._Enchant;
    return total;
}

double Treasure::GetStatValue(int index, int add)
{
    // At level 0 a treasure adds nothing. A stat of 2.5 at level 4 gives 10, or 12.5 with an add
    // of 1; at the limit the add is ignored.
    return _CSV.At(index)._StatValue * (GetEnchant(index) + (IsMaxEnchant(index) ? 0 : add));
}

double Treasure::GetTakeStatValue(Stat stat)
{
    double total = 0;
    for (int index : GetData())
        if (GetGet(index) && GetStatType(index) == stat)
            total += GetStatValue(index, 0);
    return total;
}

void Treasure::AddValue(int index, double pieces)
{
    Data& data = _Data.At(index);
    // Ownership begins with the first piece and is not taken back when UseValue spends the last
    // one.
    data._Get = true;
    data._Value += pieces;
    _Server.Upsert(BuildRow(index));
}

void Treasure::UseValue(int index, double pieces)
{
    _Data.At(index)._Value -= pieces;
    // Pieces are fractional but attempts are whole: spending 2 counts two attempts, and 0.5 would
    // count none.
    const int attempts = static_cast<int>(pieces);
    CounterFacts::Report(Stat::Treasure_Enchant, attempts);
    // A treasure beyond the end of the counter list adds to the common count alone.
    if (index < std::ssize(AttemptCounters))
        CounterFacts::Report(AttemptCounters[index], attempts);
    _Server.Upsert(BuildRow(index));
}

void Treasure::AddEnchant(int index, int levels)
{
    // The level after the raise is what the notice below tests, so rising one level at a time
    // announces 100, 200 and so on.
    const int level = _Data.At(index)._Enchant += levels;
    CounterFacts::Moved(Stat::Treasure_LevelUp);
    CounterFacts::Report(Stat::Treasure_LevelUp, levels);
    if (level % LevelsPerNotice == 0)
        WebSocketMgr::Board(Numbered("Treasure", level), Player::GetName(), {index, 0});
    _Server.Upsert(BuildRow(index));
}

bool Treasure::TryEnchant(int index)
{
    if (IsMaxEnchant(index) || GetValue(index) < 1) {
        // The limit is asked first, so a finished treasure gets that message even when it has no
        // pieces left.
        Notice::ToastKey(IsMaxEnchant(index) ? "UI_inventory_msg_08" : "NotEnoughElement");
        return false;
    }

    // The chance is rolled in tenths of a percent: 12.5 percent becomes 125, and the cast drops
    // anything finer. It is read before the level changes, since a row's position is the level
    // being left.
    const int chance = static_cast<int>(UpgradeTreasure::GetLvPer(GetEnchant(index)) * PerMillePerPercent);
    const bool success = Random::Range(0, PerMille) < chance;
    // The piece is spent whether or not the roll succeeded.
    UseValue(index, 1);
    ResourceMgr::PlayFX(success ? "EnchantSuccess" : "EnchantFailed");
    if (success)
        AddEnchant(index, 1);
    Notice::ToastKey(success ? "Enchant_success" : "Enchant_fail");
    // Power is worked out last, when a gained level is already in the data.
    PowerFactor::SetPower();
    return true;
}

void Treasure::CheckMakeable(int index)
{
    // The result is written either way, so the dot also goes out when the limit is reached or the
    // materials run short.
    _MakeableList.Set(index, !IsMaxEnchant(index) && Resource(DataType::Treasure, index).GetEnableCnt() >= 1);
}

bool Treasure::GetUpgradeable()
{
    return std::ranges::any_of(GetData(), [](int index) { return GetValue(index) > 0 && !IsMaxEnchant(index); });
}

} // namespace wl
