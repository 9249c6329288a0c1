/*
 * Feeds damaged account data and damaged tables to the game and checks that it refuses them with
 * the expected error or stays playable. The fixture fills the tables of an account, signs in and
 * keeps the home data as a sound starting point. Each test then changes a copy, signs in with it
 * and calls Play, which computes stats and power and so reads what was loaded.
 */
#include "model/core/PowerFactor.h"
#include "model/growth/Skin.h"
#include "model/online/CsvRow.h"
#include "tests/Mutator.h"
#include "tests/online/WholeStateFixture.h"

#include <fmt/core.h>

namespace wl {
namespace {

class Mutation : public WholeStateTest {
protected:
    /// An account with a row in every table.
    Mutation()
    {
        SignIn(Home());
        for (const backend::Table& table : backend::Table::All()) {
            const Json rows = RowsInMemory(table._Name);
            _Backend->WriteRow(_Account, table._Name, ChangedRow(table, rows[rows.Size() - 1]));
        }
        _Home = Home();
    }

    /// What the stage asks for before anything else.
    static void Play()
    {
        for (const Stat stat : Skin::GetStatList())
            Player::GetStat(stat);
        PowerFactor::SetPower();
    }

    /// The home data with one column of a table's last row replaced.
    Json HomeWith(std::string_view array, std::string_view column, const Json& value) const
    {
        // Works on copies, so _Home stays sound for the next case. The array must have at least
        // one row.
        Json::ItemList rows = _Home[array].Items();
        rows.back().Set(column, value);
        return Json(_Home).Set(array, Json::ArrayOf(rows));
    }

    // Replaces the cell after the last comma at or before a random position. In "a,b\nc,d",
    // position 2 finds the comma at 1 and replaces "b". Position 4, on "c", finds the same comma,
    // as a line break does not stop the search. Without a comma before it, the first cell is
    // taken. In the last cell no end is found, and replace cuts the huge length to what is left.
    std::string MutateCell(std::string text)
    {
        const std::size_t comma = text.rfind(',', _Mutator.Below(text.size()));
        const std::size_t first = comma == std::string::npos ? 0 : comma + 1;
        return text.replace(first, text.find_first_of(",\n", first) - first, _Mutator.OddValue().AsString());
    }

    Json _Home;
    Mutator _Mutator;
};

TEST_F(Mutation, AnUnknownChoiceGivesWayToTheDefaultButUnknownProgressStopsTheSignIn)
{
    for (const char* column : {"Skin", "FishingRod", "FishingRodSkin", "ArtifactTab", "SkillPreset", "StageNow"}) {
        SCOPED_TRACE(column);
        SignIn(HomeWith("Player", column, 9999));
        EXPECT_EQ(RowsInMemory("T_Player")[0][column].AsInt(), 0);
        // Falling back to 0 is not reported to the server as a change.
        EXPECT_TRUE(Writes("T_Player").empty());
        EXPECT_NO_THROW(Play());
    }
    for (const char* column : {"Tier", "ChapterNow"})
        EXPECT_THROW(SignIn(HomeWith("Player", column, 9999)), BadAnswer) << column;
}

TEST_F(Mutation, HomeDataIsRefusedOrLeavesAGameThatCanBePlayed)
{
    const auto expectSound = [](const Json& home, const std::string& what) {
        try {
            SignIn(home);
            // Signing in may succeed on values that only fail when used, so each accepted state is
            // played too.
            Play();
        } catch (const BadAnswer&) {
            // The title says so, and nothing is played.
        } catch (const std::exception& error) {
            ADD_FAILURE() << what << ": " << error.what();
        }
    };
    for (const auto& [array, rows] : _Home.Members()) {
        expectSound(Json(_Home).Set(array, _Mutator.Mutate(rows)), array);
        for (const auto& [column, stored] : rows[rows.Size() - 1].Members())
            for (const Json& value : {Json(-1), Json(9999), _Mutator.OddValue()})
                expectSound(HomeWith(array, column, value), fmt::format("{} {} = {}", array, column, value.Dump()));
    }
}

/// A table may read well and still contradict another. That is an Error, which the frame logs, and never a crash.
TEST_F(Mutation, ATableIsAtWorstAnError)
{
    int refused = 0;
    for (const CsvTable& table : GameData::GetTables()) {
        const std::string sound = CryptUtil::AESDecryptString(Served(table), ConfigMgr::GetDataKey());
        for (int round = 0; round < 6; ++round) {
            try {
                // Even rounds change one cell and leave the table's shape alone, odd rounds garble
                // the text as a whole.
                table.Load(round % 2 == 0 ? MutateCell(sound) : _Mutator.Garble(sound));
                SignIn(_Home);
                Play();
            } catch (const Error&) {
                ++refused;
            }
        }
        // Restores the table, so that only one is bad at a time.
        table.Load(sound);
    }
    // Shows that the mutations had some effect, since a run in which nothing was refused would
    // prove little.
    EXPECT_GT(refused, 0);
    Log::TakeErrors();
    // With the sound tables back, the same account must sign in and play without an error.
    SignIn(_Home);
    Play();
}

} // namespace
} // namespace wl
