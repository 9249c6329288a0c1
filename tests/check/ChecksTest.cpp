/*
 * Breaks a private copy of the game's tables and expects the checks to tell the file, the line and
 * the reason. A test first edits the copy, mostly through Append, which returns the place where
 * the fault should be told. Faults then loads the folder as it stands and hands back what one
 * check found. An edit made after that call is not seen until the next.
 */
#include "check/Checks.h"

#include "tests/TempFolder.h"

#include <gmock/gmock.h>

namespace wl::check {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// A copy of the game's own data, to be broken.
class DataCheck : public testing::Test {
protected:
    // The fixture is made anew for each test, so the broken rows of one never reach another.
    // Assets are not copied; the test that needs rigs fetches them itself.
    DataCheck()
    {
        for (const char* folder : {"tables", "text", "config"})
            fs::copy(fs::path(WL_CONTENT) / folder, _Content / folder, fs::copy_options::recursive);
    }

    /// Returns the "file:line: " of the new row.
    std::string Append(const std::string& table, const std::string& row)
    {
        const std::string file = "tables/" + table + ".csv";
        // Relies on the table ending with a line break, since otherwise the row would run on from
        // the last line.
        const std::string text = ReadFile(_Content / file) + row + '\n';
        _Content.Write(file, text);
        // The new row ends the text with its own line break, so the number of breaks is its line:
        // four lines and the new one give 5.
        return fmt::format("{}:{}: ", file, std::ranges::count(text, '\n'));
    }

    std::vector<std::string> Faults(const std::function<void(const DataSet&)>& check = CheckTables)
    {
        Job job(_Content.Path(), {}, {});
        // The DataSet is built inside Try and afresh on each call, so that it reads what the test
        // has just written.
        job.Try([&] { check(DataSet(job)); });
        return job.Faults();
    }

    TempFolder _Content;
};

TEST_F(DataCheck, PassesTheGamesOwnData)
{
    // The baseline for the rest: the copy is untouched, so whatever is told here comes from the
    // data itself or from a check that is too strict.
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(DataCheck, HoldsTheGameToTheRowsThatTheServerKeepsOfAnAccount)
{
    const std::string config = ReadFile(_Content / "tables/core/Config.csv");
    const std::string held = "Max_Zodiac,300,";
    // Without this, a changed value in the real table would make replace throw for a position past
    // the end, and hide the cause.
    ASSERT_NE(config.find(held), std::string::npos);
    _Content.Write("tables/core/Config.csv",
                   std::string(config).replace(config.find(held), held.size(), "Max_Zodiac,5000,"));
    EXPECT_THAT(Faults(), Contains(AllOf(HasSubstr("tables/core/Config.csv:1: "),
                                         HasSubstr("5000 rows of the server's T_ItemEquip"))));
}

TEST_F(DataCheck, TellsTheFileAndLineOfEveryBrokenRowInOneRun)
{
    // _Fault is only a piece of the expected message; the place is worked out when the row is
    // added. A new case needs a row that breaks the rule it names, whatever else it breaks.
    const struct {
        std::string _Table, _Row, _Fault;
    } cases[] = {
        {"core/PowerFactor", "StageClear,1", "no total of this stat"},
        {"online/Advertise", "0,1,1", "twice"},
        {"core/ChargeItem", "3,gift,1,0", "a time to refill"},
        {"core/HotTime", "Sunday,22:00:00,02:00:00,gold_inc,30,None,0,hot_time_weekend,1", "end after it starts"},
        {"stage/boss", "900,kraken,fish_clownfish,Normal,30,1,3,1,0,3,4,2,2,160", "fish has no row kraken"},
        {"core/LoadingText", "tip_unwritten", "there is no text tip_unwritten"},
        {"core/Achieve", "achieve_videos,AD_Play,feat_PlayTime,5,40,Item,1,100", "no change of AD_Play"},
        {"core/Guide", "Zodiac_Upgrade,goal_atk,1,Item,2,300,0", "nothing reports Zodiac_Upgrade"},
        {"core/Guide", "Fishing_Play,goal_atk,1,Item,2,300,1", "Fishing_Play is no counter"},
        {"core/Event_Mission", "event_growth,Gacha_Play,,10,Item,1,1,Item,1,1", "Gacha_Play is no counter"},
        {"core/Mission", "daily_stars,Star_Make,,task_PlayTime,1,Item,7,100,Day", "nothing reports Star_Make"},
        {"core/Mission", "daily_enchant,Enchant,,task_atk,10,Item,16,60,Day", "names the stat"},
        {"shop/TimePackage", "offer_0,Star_Make,1,7200", "Star_Make is no stored counter"},
        {"core/Mission", "weekly_fish,Fishing_Play,,task_Fishing_Play,100,Item,7,100,Week", "daily or repeats"},
        {"core/Mission", "achieve_stages,Fishing_Play,,task_Fishing_Play,100,Item,7,100,Day", "also that of Achieve"},
        {"meta/Attendance", "FishingRod,99,1", "FishingRod has no row 99"},
        {"meta/Attendance", "ChargeItem,1,1", "cannot be given"},
        {"meta/Attendance", "None,0,0", "cannot be given"},
        {"meta/Attendance", "Item,1,0", "above 0"},
        {"meta/Attendance", "Zodiac,1,12", "Zodiac_GradeEx has no row 12"},
        {"core/Cost", "90,Item,777,1", "Item has no row 777"},
        {"core/Element", "90,fire,element_fire,element_desc,element_fire_lack,9,1,FishingRod,0,1,...",
         "cannot be a Fishi"},
        {"core/Element", "91,fire,element_fire,element_desc,element_fire_lack,9,1,None,0,0,Item,2,0,...",
         "amount above 0"},
        {"shop/Package", "9000,FishingRodSkin,-1,1,...", "FishingRod_Skin has no row 6"},
        {"shop/GachaType", "0,10,99999,0,0,1,0,2,0,3,0,4,0,5,Item,1,1", "add up to 99999"},
        {"shop/GachaType", "0,10,100000,1001,0,1,0,2,0,3,0,4,0,5,Item,1,1", "table 1001 add up to"},
        {"shop/Probability", "9002,Item,1,1,0", "allow no draw"},
        {"equipment/Guardian", "21,item_dia,item_dia,snail,1,1,500,1,1,1", "no row for level 500"},
        {"growth/Tier", "10,tier_9,tier_9,100,1,tier_9_info", "fewer than 11 stages"},
    };
    std::vector<std::string> places;
    // All rows go in before the one run. Each lands below those before it, so the places already
    // noted stay right even where a table gets several rows.
    for (const auto& broken : cases)
        places.push_back(Append(broken._Table, broken._Row));

    const std::vector<std::string> faults = Faults();
    // Place and reason must meet in the same message. Further faults are allowed, as one bad row
    // may break several rules.
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_THAT(faults, Contains(AllOf(HasSubstr(places[i]), HasSubstr(cases[i]._Fault)))) << cases[i]._Row;
}

TEST_F(DataCheck, RefusesBoxesInACircleButNotABoxInABox)
{
    // Box 901 draws from table 9001, which holds box 902; that one draws from 9002, which holds
    // box 1. This is a chain without a way back, so it passes.
    const std::string first = Append("shop/RandomBox", "901,rod,box_rod,box_rod_desc,9001");
    Append("shop/RandomBox", "902,rod,box_rod,box_rod_desc,9002");
    Append("shop/Probability", "9001,RandomBox,902,1,1");
    Append("shop/Probability", "9002,RandomBox,1,1,1");
    EXPECT_THAT(Faults(CheckRules), IsEmpty());

    // Closes the circle: 901, 9001, 902, 9002 and back to 901. The place noted for box 901 still
    // holds, because this row goes to another table.
    Append("shop/Probability", "9002,RandomBox,901,1,1");
    EXPECT_THAT(Faults(CheckRules), Contains(HasSubstr(first + "box 901 can come out of itself")));
}

TEST_F(DataCheck, NamesARowThatTheGameAsksForByItsOwnKey)
{
    const std::string file = "tables/core/Cost.csv";
    std::string text = ReadFile(_Content / file);
    // Puts a # in front of the key 11, so that no row answers to it while the other lines keep
    // their numbers. The search includes the line break and the comma, so a key such as 110 or 211
    // is not hit.
    _Content.Write(file, text.replace(text.find("\n11,"), 1, "\n#"));
    EXPECT_THAT(Faults(CheckKeys), Contains(HasSubstr("Cost.csv:1: the game needs a row 11")));
}

TEST_F(DataCheck, NoticesAMisnamedTable)
{
    // Only the case of one letter changes, so the test needs a file system that tells store.csv
    // from Store.csv. One rename gives two faults: a table missing and a file unknown.
    fs::rename(_Content / "tables/shop/store.csv", _Content / "tables/shop/Store.csv");
    EXPECT_THAT(Faults(CheckLoading), AllOf(Contains(HasSubstr("store.csv is missing")),
                                            Contains(HasSubstr("Store.csv:1: the game has no table"))));
}

TEST_F(DataCheck, NamesEachKindOfAssetThatWasNotPacked)
{
    const std::string picture = Append("core/Profile", "90,NoFace,NoFace");
    const std::string sound = Append("core/Sound", "NoSound,0");
    const std::string effect = Append("stage/Dialogue", "900,1,0,,tip_1,,,,,,,,,,,,no_effect,");
    const std::string skin = Append("equipment/FishingRod_Skin", "90,tip_1,tip_1,Rod0,NoRod,0,None,0,None,0");
    // The folder for pictures is left empty and only the rigs are supplied, so the names that the
    // new rows ask for are not there.
    fs::create_directories(_Content / "builtin/textures");
    fs::copy(fs::path(WL_CONTENT) / "rigs", _Content / "builtin/rigs");

    // CheckAssets takes the asset folder as well, so a lambda fits it to the one argument that
    // Faults passes.
    EXPECT_THAT(Faults([&](const DataSet& data) { CheckAssets(data, _Content / "builtin"); }),
                AllOf(Contains(HasSubstr(picture + "there is no picture Profile/NoFace")),
                      Contains(HasSubstr(sound + "there is no sound NoSound")),
                      Contains(AllOf(HasSubstr(effect), HasSubstr("Dialogue/no_effect"))),
                      Contains(AllOf(HasSubstr(skin), HasSubstr("NoRod")))));
}

} // namespace
} // namespace wl::check
