/*
 * Brings an account's stored rows up to today. ApplyResets compares today with the day of the last
 * reset, drops the rows whose period has ended, refills the daily counts and then records the day.
 * One pass covers any number of missed days.
 */
#include "backend/game/Resets.h"

#include "backend/Rules.h"
#include "backend/game/Calendar.h"

namespace wl::backend {

namespace {

bool HasEnded(const std::string& period, int lastReset, int today)
{
    // "Day" needs no comparison, because ApplyResets returns early unless a new day has begun.
    // From Sunday to Monday within a month, "Week" has ended too, but "Month" has not. Any other
    // text never ends.
    return period == "Day" || (period == "Week" && WeekOf(today) > WeekOf(lastReset)) ||
           (period == "Month" && MonthOf(today) > MonthOf(lastReset));
}

/// Without its row, a value is back at the game's default.
void DropEndedRows(RowStore& rows, int lastReset, int today)
{
    for (const Table& table : Table::All()) {
        if (table._ResetColumn.empty())
            continue;
        for (const Json& row : rows.Select(table._Name))
            if (HasEnded(row[table._ResetColumn].AsString(), lastReset, today))
                rows.Delete(table._Name, row);
    }
}

void RefillDailyCounts(RowStore& rows)
{
    for (const Json& row : rows.Select("T_AD"))
        rows.Delete("T_AD", row);
    // The rows of T_Colleague stay and only their counter goes back to 0, unlike those of T_AD,
    // which are deleted.
    for (const Json& row : rows.Select("T_Colleague"))
        rows.Upsert("T_Colleague", Json::Object({{"ColleagueKey", row["ColleagueKey"]}, {"Counter", 0}}));
    rows.Upsert("T_Player", Json::Object({{"BattleCount", rules::BattlesPerDay}}));
}

} // namespace

void ApplyResets(const Context& context, AccountID account)
{
    const int today = Today(context._Clock);
    const int lastReset = context._Database.Value("SELECT reset_day FROM accounts WHERE id = ?", {account}).AsInt();
    if (today <= lastReset)
        return;

    RowStore rows = context.RowsOf(account);
    DropEndedRows(rows, lastReset, today);
    RefillDailyCounts(rows);
    // Written last: if a step before it throws, the old day still stands and the next call does
    // the reset again.
    context._Database.Run("UPDATE accounts SET reset_day = ? WHERE id = ?", {today, account});
}

} // namespace wl::backend
