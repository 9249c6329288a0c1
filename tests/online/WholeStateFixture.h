/// The model with the real game data, and an account on the real backend.
#pragma once

#include "base/Folders.h"
#include "engine/Application.h"
#include "model/online/GameData.h"
#include "model/online/HomeData.h"
#include "tests/online/Fixture.h"

namespace wl {

// Lets a test sign the game in from rows read straight from the backend, and then hold the rows
// built from memory against them.
class WholeStateTest : public OnlineTest {
protected:
    WholeStateTest()
    {
        Application::Describe({._BuiltinFolder = ShareFolder() / "builtin"});
        ConfigMgr::LoadConfig();
        for (const CsvTable& table : GameData::GetTables())
            GameData::LoadTable(table._File, Served(table));
    }

    static std::string Served(const CsvTable& table)
    {
        return ReadFile(ShareFolder() / "served" / "csv" / table._File);
    }

    // Gathers the account's rows of every backend table, each under its array name, in the form
    // that HomeData::Load takes.
    Json Home()
    {
        Json home;
        for (const backend::Table& table : backend::Table::All())
            home.Set(table.ArrayName(), _Backend->ReadRows(_Account, table._Name));
        return home;
    }

    static void SignIn(const Json& home)
    {
        // Without the reset, values from an earlier sign-in could remain and pass for loaded ones.
        Player::Reset();
        HomeData::Load(home);
    }

    // The rows are built by the table's own description, in wire form, so they can be compared
    // with what the backend was given.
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
inline Json ChangedRow(const backend::Table& table, Json row)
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
    // The first _KeyCount columns are the key and stay as they are. Other numbers go up by one,
    // say from 4 to 5; text, and columns that the row lacks, are left alone.
    for (const backend::Column& column : std::span(table._Columns).subspan(static_cast<size_t>(table._KeyCount)))
        if (row.Has(column._Name) && column._Type != backend::Column::Type::Text)
            row.Set(column._Name, row[column._Name].AsDouble() + 1);
    // The values by hand go in last and win: T_Player's GuideValue ends at 0 even if it was raised
    // above.
    for (const auto& [column, value] : byHand[table._Name].Members())
        row.Set(column, value);
    return row;
}

} // namespace wl
