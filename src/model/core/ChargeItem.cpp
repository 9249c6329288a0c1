/*
 * Keeps a count for each item that regains one for every cooldown that passes, up to a maximum. No
 * timer runs here: ChargeCheck works out what has come due from a stored time, and UseValue starts
 * that clock when it takes from a full item. Reset makes the states from the table, so ADD comes
 * first. AddValue sends the row, so a new time must be set before it is called.
 */
#include "model/core/ChargeItem.h"

#include "model/core/ResourceMgr.h"
#include "model/core/Saturate.h"
#include "model/core/SystemMgr.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

namespace {

struct Row {
    std::string _Texture;
    int _Max;
    int _Cool;
};

struct Data {
    int _Value = 0;
    double _Time = 0;
};

KeyedRows<int, Row> rows("ChargeItem");
KeyedRows<int, Data> states("ChargeItem");

WireRow BuildRow(int key)
{
    const Data& data = states.At(key);
    return {{"ChargeItemKey", key}, {"ChargeItemValue", data._Value}, {"ChargeItemTime", data._Time}};
}

void LoadRow(const WireRow& row)
{
    states.At(row.Int("ChargeItemKey")) = {row.Int("ChargeItemValue"), row.Double("ChargeItemTime")};
}

const ServerTable server({
    ._Name = "T_ChargeItem",
    ._Keys = {"ChargeItemKey"},
    ._Load = LoadRow,
    ._Rows = [] { return BuildRows(states.Keys(), BuildRow); },
});

} // namespace

void ChargeItem::Clear()
{
    rows.Clear();
}

void ChargeItem::ADD(const CsvRow& row)
{
    rows.Add(row.Int(0), {._Texture = row.Text(1), ._Max = row.Int(2), ._Cool = row.Int(3)});
    rows.SortByKey();
}

void ChargeItem::Reset()
{
    states.Clear();
    for (int key : rows.Keys())
        states.Add(key);
}

int ChargeItem::GetCnt()
{
    return rows.Size();
}

int ChargeItem::GetMax(int key)
{
    return rows.At(key)._Max;
}

int ChargeItem::GetCool(int key)
{
    return rows.At(key)._Cool;
}

const Picture* ChargeItem::GetTexture(int key)
{
    return ResourceMgr::GetTexture("ChargeItem", rows.At(key)._Texture);
}

int ChargeItem::GetValue(int key)
{
    return states.At(key)._Value;
}

double ChargeItem::GetTime(int key)
{
    return states.At(key)._Time;
}

double ChargeItem::GetRemainTime(int key)
{
    // Negative once a charge is overdue, until ChargeCheck moves the time on.
    return GetTime(key) + GetCool(key) - SystemMgr::GetTimestamp();
}

void ChargeItem::SetValue(int key, int value)
{
    states.At(key)._Value = value;
}

void ChargeItem::SetTime(int key, double time)
{
    states.At(key)._Time = time;
}

void ChargeItem::AddValue(int key, int value)
{
    states.At(key)._Value += value;
    server.Upsert(BuildRow(key));
}

void ChargeItem::UseValue(int key, int value)
{
    // Below the maximum a charge is already under way, and restarting the clock would lose its
    // progress.
    if (GetValue(key) == GetMax(key))
        SetTime(key, SystemMgr::GetTimestamp());
    AddValue(key, -value);
}

void ChargeItem::ChargeCheck(int index)
{
    const int key = states.KeyAt(index);
    const int room = GetMax(key) - GetValue(key);
    const int cool = GetCool(key);
    // A full item keeps its old time, and a cooldown of 0 must not reach the division.
    if (room <= 0 || cool == 0)
        return;
    const double now = SystemMgr::GetTimestamp();
    const double elapsed = now - GetTime(key);
    const int due = SaturateToInt(elapsed / cool);
    if (due < 1)
        return;
    // Keeps the part of a cooldown already waited: with a cooldown of 60 and 150 elapsed, 2 are
    // due and the time becomes now minus 30, so the next comes after 30 more.
    SetTime(key, now - std::fmod(elapsed, cool));
    AddValue(key, std::min(due, room));
}

} // namespace wl
