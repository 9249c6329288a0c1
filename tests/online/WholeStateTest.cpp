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

TEST_F(WholeState, TheBackendsRulesAreTheOnesThatTheGameShows)
{
    EXPECT_EQ(backend::rules::BattlesPerDay, Config::GetValue("Max_FishingBattle"));
    EXPECT_EQ(backend::rules::MaxNameLength, Nickname::MaxLength);
}

} // namespace
} // namespace wl
