/*
 * Finds the row of the current weekday by server time and gives its bonus while the window is
 * open. CheckHotTime and GetStat both go through FindOpenRow, so they agree on when the bonus
 * runs. GetDesc goes by the weekday alone and gives the text outside the window too.
 */
#include "model/core/HotTime.h"

#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

namespace wl {

namespace {

// The number from DayOfWeek is cast straight to this type, so the order of the names matters.
WL_ENUM(Weekday, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

struct Row {
    std::chrono::seconds _Start;
    std::chrono::seconds _End;
    Stat _Stat0;
    double _Value0;
    Stat _Stat1;
    double _Value1;
    std::string _Desc;
    bool _Active;
};

KeyedRows<Weekday, Row> rows("HotTime");

std::chrono::seconds ReadTimeOfDay(const CsvRow& row, int column)
{
    const auto time = ParseTimeOfDay(row.Text(column));
    if (!time)
        row.Refuse(column, "expected hours:minutes:seconds");
    return *time;
}

/// Today's row while its window is open. A day without a row has no bonus.
const Row* FindOpenRow()
{
    // Read once, so that the weekday and the time of day belong to the same moment around
    // midnight.
    const DateTime now = SystemMgr::GetServerTime();
    const Row* row = rows.Find(static_cast<Weekday>(DayOfWeek(now)));
    const auto time = TimeOfDay(now);
    // Both ends are excluded, and the start must come before the end: a window from 22:00:00 to
    // 02:00:00 would never open.
    return row && row->_Active && row->_Start < time && time < row->_End ? row : nullptr;
}

} // namespace

void HotTime::Clear()
{
    rows.Clear();
}

void HotTime::ADD(const CsvRow& row)
{
    rows.Add(row.Get<Weekday>(0), {._Start = ReadTimeOfDay(row, 1),
                                   ._End = ReadTimeOfDay(row, 2),
                                   ._Stat0 = row.Get<Stat>(3),
                                   ._Value0 = row.Double(4),
                                   ._Stat1 = row.Get<Stat>(5),
                                   ._Value1 = row.Double(6),
                                   ._Desc = row.Text(7),
                                   ._Active = row.Int(8) == 1});
}

bool HotTime::CheckHotTime()
{
    return FindOpenRow() != nullptr;
}

double HotTime::GetStat(Stat stat)
{
    const Row* row = FindOpenRow();
    if (!row)
        return 0;
    // If both slots name the same stat, only the first value counts; the two are not added.
    if (stat == row->_Stat0)
        return row->_Value0;
    return stat == row->_Stat1 ? row->_Value1 : 0;
}

std::string HotTime::GetDesc()
{
    return CSVMgr::GetString(rows.At(static_cast<Weekday>(DayOfWeek(SystemMgr::GetServerTime())))._Desc);
}

} // namespace wl
