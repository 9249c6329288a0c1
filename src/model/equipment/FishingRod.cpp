/*
 * Holds the rolled extra lines of each rod beside the counts and levels that Inventory keeps, and
 * works out what a rod adds to attack. Table rows come in through ADD and set the keys; Reset then
 * makes an empty line list for each key, and loading from the server fills these lists through
 * SetData. Rerolling and locking change a list in place and finish with Send. Readers of a single
 * line go through LineAt, which checks the number.
 */
#include "model/equipment/FishingRod.h"

#include "engine/Random.h"
#include "model/core/CounterFacts.h"
#include "model/core/Player.h"
#include "model/core/ResourceCells.h"
#include "model/core/SystemMgr.h"
#include "model/equipment/EquipChange.h"
#include "model/equipment/Equipment.inl"

namespace wl {

// The headers only declare most of the template members. These two lines generate their code here,
// so that files including just the headers can link to it.
template class Inventory<FishingRod>;
template class Equipment<FishingRod>;

namespace {

bool HasStat(const std::vector<FishingRod::Line>& lines, Stat stat)
{
    return std::ranges::find(lines, stat, &FishingRod::Line::_Stat) != lines.end();
}

} // namespace

const ServerTable FishingRod::_Server({
    ._Name = "T_FishingRod",
    ._Keys = {"FishingRodIndex"},
    ._Load = Load,
    ._Rows = BuildOwnedRows,
    ._FeedsStats = true,
});

void FishingRod::Load(const WireRow& row)
{
    std::vector<Line> lines;
    // A missing column counts as no stat, and of two columns with the same stat the first wins.
    // Columns holding acc, pen, pen load as two lines, with the value and lock of the first pen.
    for (int num = 0; num < MaxAddStatSlot; ++num) {
        const std::string statColumn = Numbered("FishingRodStat", num);
        const Stat stat = row.Has(statColumn) ? row.Get<Stat>(statColumn) : Stat::None;
        // A write leaves the columns of unused lines alone, so a line that has moved up may still stand in its old
        // place.
        if (stat != Stat::None && !HasStat(lines, stat))
            lines.push_back({._Stat = stat,
                             ._Value = row.Double(Numbered("FishingRodStatValue", num)),
                             ._Lock = row.Int(Numbered("FishingRodLock", num)) == 1});
    }
    SetData(row.Int("FishingRodIndex"), row.Int("FishingRodReceive"), row.Int("FishingRodValue"),
            row.Int("FishingRodEnchant"), std::move(lines));
}

WireRow FishingRod::BuildRow(int key)
{
    WireRow row{{"FishingRodIndex", key},
                {"FishingRodReceive", GetReceive(key)},
                {"FishingRodValue", GetValue(key)},
                {"FishingRodEnchant", GetEnchant(key)}};
    for (int num = 0; num < GetAddStatCnt(key); ++num) {
        row.Set(Numbered("FishingRodStat", num), GetAddStatType(key, num));
        row.Set(Numbered("FishingRodStatValue", num), GetAddStatValue(key, num));
        row.Set(Numbered("FishingRodLock", num), GetLock(key, num));
    }
    return row;
}

void FishingRod::ADD(const CsvRow& row)
{
    // The position, counted from 0, of the `_AddStatSlot` cell that is read below. It has to move
    // along when a column is added before it.
    constexpr int SlotColumn = 9;

    // The cursor hands out cells in order, so the statements below must keep the order of the
    // table's columns.
    CsvCursor cells(row);
    CSV rod;
    rod._Name = cells.Text();
    rod._Desc = cells.Text();
    rod._Texture = cells.Text();
    rod._AtkPer = cells.Int();
    rod._UpValue = cells.Int();
    rod._UpgradeLimit = cells.Int();
    rod._UpgradeCost_Multiple = cells.Int();
    rod._TakeAtkPerValue = cells.Int();
    rod._TakeAtkPerUpValue = cells.Double();
    rod._AddStatSlot = cells.Int();
    rod._AddStatCost = ReadResource(cells);
    // Each stat takes two cells, the lowest roll and then the highest. Braces guarantee evaluation
    // from left to right, which keeps the ends in place.
    for (Stat stat : _AddStatType)
        rod._AddStat[stat] = {cells.Float(), cells.Float()};
    if (rod._AddStatSlot > MaxAddStatSlot)
        row.Refuse(SlotColumn, "a rod has at most three extra lines");
    // The row's position becomes the key, and rarity and stars are worked out from it: key 5 is
    // rarity 1 with 2 stars. Inserting a row would shift all the rods after it.
    _CSV.Add(_CSV.Size(), std::move(rod));
}

const Picture* FishingRod::GetShape(int key)
{
    return ResourceMgr::GetTexture(Name, _CSV.At(key)._Texture + "_shape");
}

void FishingRod::Reset()
{
    Inventory::Reset();
    _Lines.Clear();
    // Each key of the table gets a list, even if the rod is not owned, because SetData assigns to
    // a list that already exists.
    for (int key : _CSV.Keys())
        _Lines.Add(key);
}

void FishingRod::SetData(int key, int receive, int value, int enchant, std::vector<Line> lines)
{
    // The whole list is replaced, so a call that leaves `lines` out empties the rod's lines.
    _Lines.At(key) = std::move(lines);
    Inventory::SetData(key, receive, value, enchant);
}

int FishingRod::GetAtkPer(int key, int add)
{
    const CSV& rod = _CSV.At(key);
    return rod._AtkPer + rod._UpValue * PreviewLevel(key, add);
}

double FishingRod::GetTakeAtkPerValue(int key, int add)
{
    const CSV& rod = _CSV.At(key);
    return rod._TakeAtkPerUpValue * PreviewLevel(key, add) + rod._TakeAtkPerValue;
}

double FishingRod::GetTakeAtkPerValue()
{
    double total = 0;
    for (int key : GetData())
        total += GetTakeAtkPerValue(key, 0);
    return total;
}

Resource FishingRod::GetAddStatCost(int key, int weight)
{
    const Resource& cost = _CSV.At(key)._AddStatCost;
    // Only the amount is scaled by the weight; the currency stays that of the table.
    return {cost.GetDataType(), cost.GetDataKey(), cost.GetDataValue() * weight};
}

float FishingRod::GetAddStat(int key, Stat stat, int end)
{
    const auto& ranges = _CSV.At(key)._AddStat;
    const auto range = ranges.find(stat);
    if (range == ranges.end())
        throw Error("a rod cannot roll {}", NameOf(stat));
    // `at` throws for an index other than the two ends.
    return range->second.at(end);
}

double FishingRod::GetAddStat(int key, Stat stat)
{
    return SystemMgr::StatRandom(stat, GetAddStat(key, stat, Lowest), GetAddStat(key, stat, Highest));
}

double FishingRod::GetAddStatValue(int key, Stat stat)
{
    const std::vector<Line>& lines = _Lines.At(key);
    const auto line = std::ranges::find(lines, stat, &Line::_Stat);
    return line == lines.end() ? 0 : line->_Value;
}

int FishingRod::GetLockCnt(int key)
{
    return static_cast<int>(std::ranges::count_if(_Lines.At(key), &Line::_Lock));
}

bool FishingRod::GetIsPowerStat(int key, int num, Stat stat, double value, bool unlessLocked)
{
    constexpr float StrongShare = 0.9f;

    if (unlessLocked && GetLock(key, num))
        return false;
    // The threshold is a share of the highest roll, not of the span between the ends. For a range
    // of 10 to 20 it lies at about 18, where nine tenths of the span would give 19.
    return value > GetAddStat(key, stat, Highest) * StrongShare;
}

void FishingRod::SetAddStat(int key)
{
    std::vector<Line>& lines = _Lines.At(key);
    std::erase_if(lines, [](const Line& line) { return !line._Lock; });

    std::vector<Stat> candidates(_AddStatType.begin(), _AddStatType.end());
    // Stats on locked lines are left out of the draw, and each drawn stat is removed too, so no
    // stat stands on two lines.
    std::erase_if(candidates, [&](Stat stat) { return HasStat(lines, stat); });
    // `lines` refers to the same list that GetAddStatCnt measures, so each push brings the end
    // nearer. With 3 slots and one locked line, two are drawn from the four remaining stats. Five
    // stats against at most three slots means that the candidates cannot run out.
    while (GetAddStatCnt(key) < GetAddStatSlot(key)) {
        const Stat stat = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
        std::erase(candidates, stat);
        lines.push_back({._Stat = stat, ._Value = GetAddStat(key, stat), ._Lock = false});
    }
    Send(key);
}

void FishingRod::SetLock(int key, int num)
{
    LineAt(key, num)._Lock = !GetLock(key, num);
    Send(key);
}

void FishingRod::CheckEquipChange(int key)
{
    // A higher key counts as the better rod. Owning none, or only this one and lower ones, still
    // leads to an offer.
    if (std::ranges::none_of(GetData(), [key](int owned) { return owned > key; }))
        EquipChange::Offer(DataType::FishingRod, key);
}

FishingRod::Line& FishingRod::LineAt(int key, int num)
{
    if (num < 0 || num >= GetAddStatCnt(key))
        throw Error("rod {} has no line {}", key, num);
    return _Lines.At(key)[num];
}

void FishingRod::ReportLoaded()
{
    CounterFacts::Moved(Stat::Equip_Enchant);
}

void FishingRod::ReportEnchant(int /*key*/, int levels)
{
    CounterFacts::Moved(Stat::Equip_Enchant);
    CounterFacts::Report(Stat::FishingRod_Enchant, levels);
}

} // namespace wl
