/*
 * Holds the item table, the player's balance for each row, and the set of lit red dots. Reset
 * builds the balances from the table, so the rows must be loaded before it, and balances from the
 * server then replace those starting values through SetValue. AddValue and UseValue change a
 * balance, queue its row for the server, and then announce it, which refreshes the dots before the
 * listeners run. Some changes are also reported to CounterFacts as actions of the player.
 */
#include "model/core/Item.h"

#include "base/Format.h"
#include "model/core/Accumulate.h"
#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/core/Player.h"
#include "model/core/ResourceMgr.h"
#include "model/core/Saturate.h"
#include "model/growth/ColleagueMain.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/EXP.h"
#include "model/growth/UpgradeColleague.h"
#include "model/online/CSVMgr.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"
#include "model/shop/Store.h"
#include "model/stage/Skill.h"

#include <set>

namespace wl {

namespace {

struct Row {
    std::string _Texture;
    std::string _Name;
    std::string _Desc;
    ItemType _Type;
    std::string _NotEnough;
    double _Max;
    ResetType _Reset;
};

/// The ticket of a side mode: what spending it reports, and the dot that holding it lights once the mode is open.
struct Ticket {
    int _Key;
    Stat _Play;
    Item::RedDot _Dot;
    std::string_view _Unlock;
};

constexpr Ticket Tickets[] = {
    {Item::LakeTicket, Stat::StardustLake_Play, Item::RedDot::Lake, "Unlock_StardustLake"},
    {Item::PlanetTicket, Stat::MagicPlanet_Play, Item::RedDot::Planet, "Unlock_MagicPlanet"},
    {Item::HuntTicket, Stat::TreasureHunt_Play, Item::RedDot::Hunt, "Unlock_TreasureHunt"},
    {Item::CollectTicket, Stat::ElementCollect_Play, Item::RedDot::Collect, "Unlock_ElementCollect"},
    {Item::SanctuaryTicket, Stat::Sanctuary_Play, Item::RedDot::Sanctuary, "Unlock_Sanctuary"},
    {Item::MineTicket, Stat::GoldMine_Play, Item::RedDot::Mine, "Unlock_GoldMine"},
};

// Four, from 20 - 17 + 1. It holds only while the stone keys stay consecutive.
constexpr int ColleagueCnt = Item::LandStone - Item::FireStone + 1;

KeyedRows<int, Row> rows("Item");
// Has one entry for each table row after Reset. Clear drops only the rows and leaves these
// balances standing.
KeyedRows<int, double> balances("Item");
std::set<Item::RedDot> redDots;

/// The server keeps a balance as text of fifteen digits.
constexpr int BalanceDigits = 15;

WireRow BuildRow(int key)
{
    return {{"ItemKey", key},
            {"ItemValue", ToSignificantText(balances.At(key), BalanceDigits)},
            {"ItemReset", rows.At(key)._Reset}};
}

// Loading goes through SetValue, which sends nothing, so a balance that has just arrived is not
// echoed to the server.
const ServerTable server({
    ._Name = "T_Item",
    ._Keys = {"ItemKey"},
    ._Load = [](const WireRow& row) { Item::SetValue(row.Int("ItemKey"), row.Double("ItemValue")); },
    ._Rows = [] { return BuildRows(balances.Keys(), BuildRow); },
});

bool IsPremium(int key)
{
    return key == Item::FreeDia || key == Item::Dia;
}

const Ticket* FindTicket(int key)
{
    const auto found = std::ranges::find(Tickets, key, &Ticket::_Key);
    return found == std::end(Tickets) ? nullptr : found;
}

// The dot is refreshed first, so a listener that reads it sees the state that goes with the new
// balance. Key 0 is announced as key 1, so one subscription to Dia covers both premium balances.
void Announce(int key)
{
    Item::CheckRedDot(key);
    Item::Listener(IsPremium(key) ? Item::Dia : key);
}

// Takes from the free balance first. With 30 free and 100 in Dia, a price of 50 leaves 0 and 80,
// and both rows are sent; with 60 free it leaves 10, and only the free row is sent. Nothing here
// stops Dia from going below zero, so the sum must cover the price beforehand.
void PayPremium(double value)
{
    double& free = balances.At(Item::FreeDia);
    if (free >= value) {
        free -= value;
    } else {
        balances.At(Item::Dia) -= value - free;
        free = 0;
        server.Upsert(BuildRow(Item::Dia));
    }
    server.Upsert(BuildRow(Item::FreeDia));
    CounterFacts::Report(Stat::Dia_Use, value);
}

void SetRedDot(Item::RedDot dot, bool lit)
{
    if (lit)
        redDots.insert(dot);
    else
        redDots.erase(dot);
}

// Colleague 0 gives dot 2 and colleague 3 gives dot 5, so the four level-up dots must stay
// consecutive and in the order of the stones.
Item::RedDot ColleagueDot(int colleague)
{
    return static_cast<Item::RedDot>(ToInt(Item::RedDot::FireLevelUp) + colleague);
}

bool CanCatLevelUp()
{
    const int level = Accumulate::GetData(Stat::Cat_LevelUp);
    // The level is tested first, so GetEXP is not asked for a level at or past the count.
    return level < EXP::GetCnt() && Item::GetValue(Item::Exp) >= double(EXP::GetEXP(level));
}

bool CanColleagueLevelUp(int colleague)
{
    const int level = ColleagueType::GetLV(colleague);
    // The level cap depends on transcendence, and both costs on the current level. The main
    // material is shared by all colleagues, while the stone is the colleague's own.
    return level < ColleagueMain::GetMaxLevel(colleague, ColleagueType::GetTranscendence(colleague)) &&
           Item::GetValue(Item::ColleagueMaterial) >= UpgradeColleague::GetMainCost(level) &&
           Item::GetValue(Item::FireStone + colleague) >= UpgradeColleague::GetSubCost(level);
}

} // namespace

void Item::Clear()
{
    rows.Clear();
}

void Item::ADD(const CsvRow& row)
{
    rows.Add(row.Int(0), {._Texture = row.Text(1),
                          ._Name = row.Text(2),
                          ._Desc = row.Text(3),
                          ._Type = row.Get<ItemType>(4),
                          ._NotEnough = row.Text(5),
                          ._Max = row.Double(6),
                          ._Reset = row.Get<ResetType>(7)});
}

void Item::Reset()
{
    balances.Clear();
    redDots.clear();
    // An item that never resets starts at 0; one with a reset period starts full, at its cap. The
    // dots stay dark until something checks them again.
    for (const auto& [key, row] : rows)
        balances.Add(key, row._Reset == ResetType::None ? 0 : row._Max);
}

const Picture* Item::GetTexture(int key)
{
    return ResourceMgr::GetTexture("Item", rows.At(key)._Texture);
}

std::string Item::GetName(int key)
{
    return CSVMgr::GetString(rows.At(key)._Name);
}

std::string Item::GetDesc(int key)
{
    return CSVMgr::GetString(rows.At(key)._Desc);
}

std::string Item::GetNotEnough(int key)
{
    return CSVMgr::GetString(rows.At(key)._NotEnough);
}

double Item::GetMax(int key)
{
    return rows.At(key)._Max;
}

ResetType Item::GetReset(int key)
{
    return rows.At(key)._Reset;
}

std::vector<Resource> Item::GetResource(ItemType itemType)
{
    std::vector<Resource> items;
    for (const auto& [key, row] : rows)
        if (row._Type == itemType)
            items.emplace_back(DataType::Item, key);
    return items;
}

double Item::GetValue(int key, bool separation)
{
    return IsPremium(key) && !separation ? balances.At(FreeDia) + balances.At(Dia) : balances.At(key);
}

void Item::SetValue(int key, double value)
{
    // The cap is not applied here, so a balance above it is kept until the next AddValue.
    balances.At(key) = value;
    Announce(key);
}

void Item::AddValue(int key, double value)
{
    double& balance = balances.At(key);
    const double max = GetMax(key);
    // With a cap of 100 and a balance of 70, adding 50 passes the test 50 >= 30 and gives 100,
    // while adding 20 gives 90. Comparing with the room left avoids forming a sum beyond the cap.
    balance = value >= max - balance ? max : balance + value;
    server.Upsert(BuildRow(key));
    Announce(key);
    if (key == Mileage)
        CounterFacts::Report(Stat::Mileage_Get, value);
}

void Item::UseValue(int key, double value)
{
    if (IsPremium(key)) {
        // PayPremium queues the rows and reports the spending itself, so this branch does neither.
        PayPremium(value);
    } else {
        balances.At(key) -= value;
        server.Upsert(BuildRow(key));
    }
    // Each ticket spent counts as one play of its mode: spending 3 reports 3 plays.
    if (const Ticket* ticket = FindTicket(key)) {
        const int count = SaturateToInt(value);
        CounterFacts::Report(ticket->_Play, count);
    }
    Announce(key);
    if (key == MagicCube)
        CounterFacts::Report(Stat::Magiccube_Use, value);
    if (key == Mileage)
        CounterFacts::Report(Stat::Mileage_Use, value);
}

void Item::CheckRedDot(int key)
{
    // A ticket lights its dot only when its mode is unlocked too, so tickets collected early stay
    // unmarked.
    if (const Ticket* ticket = FindTicket(key))
        return SetRedDot(ticket->_Dot, GetValue(key) > 0 && Config::IsStageUnlocked(ticket->_Unlock));

    switch (key) {
    case FreeDia:
    case Dia: return SetRedDot(RedDot::StoreBuyable, Store::GetBuyable());
    case LevelPoint: return SetRedDot(RedDot::LevelPoint, GetValue(key) > 0);
    case Exp: return SetRedDot(RedDot::CatLevelUp, CanCatLevelUp());
    // All four colleagues pay with this material, so one change can turn any of their dots.
    case ColleagueMaterial:
        for (int colleague = 0; colleague < ColleagueCnt; ++colleague)
            CheckColleagueRedDot(colleague);
        return;
    // This stone feeds two dots: the skill dot for index 3, and then, by falling through, the
    // level-up dot of the same colleague.
    case LandStone: SetRedDot(RedDot::LandSkillUp, Skill::GetUpgradeable(key - FireStone)); [[fallthrough]];
    case FireStone:
    case WaterStone:
    case WindStone: return CheckColleagueRedDot(key - FireStone);
    case BattleTicket:
        // Either a ticket or a remaining battle count is enough, but the mode must be unlocked in
        // both cases.
        return SetRedDot(RedDot::Battle, (GetValue(key) > 0 || Player::GetBattleCount() > 0) &&
                                             Config::IsStageUnlocked("Unlock_FishingBattle"));
    case StoreCounter0: return SetRedDot(RedDot::StoreCounter0, GetValue(key) > 0);
    case StoreCounter1: return SetRedDot(RedDot::StoreCounter1, GetValue(key) > 0);
    default: return;
    }
}

void Item::CheckColleagueRedDot(int colleague)
{
    SetRedDot(ColleagueDot(colleague), CanColleagueLevelUp(colleague));
}

bool Item::GetRedDot(RedDot dot)
{
    return redDots.contains(dot);
}

bool Item::GetColleagueRedDot(int colleague)
{
    return GetRedDot(ColleagueDot(colleague));
}

} // namespace wl
