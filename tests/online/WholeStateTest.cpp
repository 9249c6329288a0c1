/// The game and the backend each have their own list of tables and columns. These tests hold the two together, with
/// the real game data.
#include "backend/Rules.h"
#include "base/Folders.h"
#include "engine/Application.h"
#include "model/core/Config.h"
#include "model/online/GameData.h"
#include "model/online/HomeData.h"
#include "model/online/Nickname.h"
#include "tests/online/Fixture.h"

namespace wl {
namespace {

class WholeState : public OnlineTest {
protected:
    WholeState()
    {
        Application::Describe({._BuiltinFolder = ShareFolder() / "builtin"});
        ConfigMgr::LoadConfig();
        for (const CsvTable& table : GameData::GetTables())
            GameData::LoadTable(table._File, ReadFile(ShareFolder() / "served" / "csv" / table._File));
    }

    void SignIn()
    {
        Json home;
        for (const backend::Table& table : backend::Table::All())
            home.Set(table.ArrayName(), _Backend->ReadRows(_Account, table._Name));
        Player::Reset();
        HomeData::Load(home);
    }

    static Json RowsInMemory(const std::string& table)
    {
        Json rows = Json::Array();
        for (const WireRow& row : ServerTable::Get(table).GetDescription()._Rows())
            rows.Add(row.GetJson());
        return rows;
    }

    backend::AccountID _Account = _Backend->CreatePlayer("GLB", "Tom")._Account;
};

/// The row with every amount raised. Where that would not fit together, or a new account has no row, it is by hand.
Json ChangedRow(const backend::Table& table, Json row)
{
    static const Json byHand = Json::Parse(R"({
        "T_Player": {"Tier": 9, "GuideValue": 0},
        "T_Artifact": {"ArtifactIndex": 1, "ArtifactReceive": 1, "ArtifactValue": 2, "ArtifactEnchant": 3},
        "T_Block": {"BlockIDX": "7", "BlockName": "Rude"},
        "T_CatSkill": {"SkillKey": 101, "SkillReceive": 1, "SkillValue": 2, "SkillEnchant": 3},
        "T_Chapter": {"PositionKey": 2, "PositionX": 1.5, "PositionY": -2.25},
        "T_Guardian": {"eKey": 1, "eValue": 2, "Enchant": 3, "Receive": 1},
        "T_ItemEquip": {"ID": 1, "ItemKey": 1, "GradeEx": 2, "Enchant": 3},
        "T_ItemEquipBook": {"ItemKey": 1},
        "T_ItemEquipSlot": {"Slot1": 0, "Slot2": 0, "Slot3": 0, "Slot4": 0, "Slot5": 0},
        "T_Treasure": {"TreasureIndex": 1, "TreasureReceive": 1, "TreasureValue": 2, "TreasureEnchant": 3},
        "T_Tutorial": {"TutorialKey": "Intro"}})");
    for (const backend::Column& column : std::span(table._Columns).subspan(static_cast<size_t>(table._KeyCount)))
        if (row.Has(column._Name) && column._Type != backend::Column::Type::Text)
            row.Set(column._Name, row[column._Name].AsDouble() + 1);
    for (const auto& [column, value] : byHand[table._Name].Members())
        row.Set(column, value);
    return row;
}

TEST_F(WholeState, AChangeInEveryTableComesBackAfterANewSignIn)
{
    SignIn();
    ASSERT_EQ(HomeData::GetOrder().size(), backend::Table::All().size());
    Json changed;
    for (const backend::Table& table : backend::Table::All()) {
        const Json rows = RowsInMemory(table._Name);
        const Json row = ChangedRow(table, rows[rows.Size() - 1]);
        EXPECT_EQ(std::ranges::count(rows, row), 0) << table._Name << " is not changed";
        EXPECT_EQ(std::ssize(ServerTable::Get(table._Name).GetDescription()._Keys), table._KeyCount) << table._Name;
        _Backend->WriteRow(_Account, table._Name, row);
        changed.Set(table._Name, row);
    }

    SignIn();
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
