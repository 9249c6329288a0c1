/// The game and the backend each have their own list of tables and columns. These tests hold the two together, with
/// the real game data.
#include "backend/Rules.h"
#include "model/core/Config.h"
#include "model/online/Nickname.h"
#include "tests/online/WholeStateFixture.h"

namespace wl {
namespace {

using WholeState = WholeStateTest;

TEST_F(WholeState, AChangeInEveryTableComesBackAfterANewSignIn)
{
    SignIn(Home());
    constexpr size_t ServerTables = 41;
    ASSERT_EQ(backend::Table::All().size(), ServerTables);
    ASSERT_EQ(HomeData::GetOrder().size(), ServerTables);
    Json changed;
    for (const backend::Table& table : backend::Table::All()) {
        const Json rows = RowsInMemory(table._Name);
        const Json row = ChangedRow(table, rows[rows.Size() - 1]);
        EXPECT_EQ(std::ranges::count(rows, row), 0) << table._Name << " is not changed";
        EXPECT_EQ(std::ssize(ServerTable::Get(table._Name).GetDescription()._Keys), table._KeyCount) << table._Name;
        _Backend->WriteRow(_Account, table._Name, row);
        changed.Set(table._Name, row);
    }

    SignIn(Home());
    for (const auto& [table, row] : changed.Members())
        EXPECT_EQ(std::ranges::count(RowsInMemory(table), row), 1) << table << " lacks " << row.Dump();
}

/// The number that ends a column of a numbered line, or nothing.
std::string_view LineOf(std::string_view column)
{
    return column.substr(column.find_last_not_of("0123456789") + 1);
}

/// A rod's or a promotion's line that is not open has no columns in memory, and the server keeps what it held.
bool IsClosedLine(const std::string& table, const Json& row, const std::string& column)
{
    return (table == "T_FishingRod" || table == "T_Promotion") && !LineOf(column).empty() &&
           std::ranges::none_of(row.Members(), [&](const auto& member) {
               return LineOf(member.first) == LineOf(column) && member.first != column;
           });
}

/// The play-test holds the server's rows against the ones built from memory, column by column: a column that no builder
/// makes would never be compared.
TEST_F(WholeState, EveryStoredColumnIsBuiltFromMemory)
{
    SignIn(Home());
    for (const backend::Table& table : backend::Table::All()) {
        const Json rows = RowsInMemory(table._Name);
        _Backend->WriteRow(_Account, table._Name, ChangedRow(table, rows[rows.Size() - 1]));
    }

    SignIn(Home());
    for (const backend::Table& table : backend::Table::All()) {
        const Json rows = RowsInMemory(table._Name);
        EXPECT_GT(rows.Size(), 0) << table._Name;
        for (const Json& row : rows)
            for (const backend::Column& column : table._Columns)
                EXPECT_TRUE(row.Has(column._Name) || IsClosedLine(table._Name, row, column._Name))
                    << table._Name << " " << column._Name;
    }
}

TEST_F(WholeState, TheBackendsRulesAreTheOnesThatTheGameShows)
{
    EXPECT_EQ(backend::rules::BattlesPerDay, Config::GetValue("Max_FishingBattle"));
    EXPECT_EQ(backend::rules::MaxNameLength, Nickname::MaxLength);
}

} // namespace
} // namespace wl
