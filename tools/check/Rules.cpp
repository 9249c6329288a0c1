/*
 * Tests game-data values against rules that the game's logic takes for granted, from draw weights
 * and box nesting to quest counters and stage counts. CheckRules runs the groups one after another
 * on the same DataSet; they read it and pass nothing to each other, so none depends on an earlier
 * one. The tests go row by row through EachRow and state the rule with Require, which ties a fault
 * to the row that breaks it. Limits that span tables are checked by counting rows, with Find for
 * one key or Get for a whole table.
 */
#include "check/Checks.h"

#include "model/core/CounterFacts.h"
#include "model/core/DateTime.h"
#include "model/stage/ChapterKey.h"

#include <algorithm>

namespace wl::check {
namespace {

/// The rate screens show a weight as thousandths of a percent.
constexpr double WholeWeight = 100000;
// Must match the numbered columns Table0 to Table5 and Weight0 to Weight5 of GachaType.
constexpr int GachaSlots = 6;

// A table without rows gives 0, which fails both tests built on this sum: above 0 for an ordinary
// draw, and exactly WholeWeight for a gacha.
double TotalWeight(const DataSet& data, const std::string& table)
{
    double total = 0;
    for (const Row* row : data.Find("Probability", table))
        total += row->Number("Weight");
    return total;
}

void CheckWeights(const DataSet& data)
{
    data.EachRow("Probability", [&](const Row& row) {
        // The total is worked out again for each row, so the fault lands on the rows of the table
        // concerned. Weights of 0 and 5 pass, since a draw is possible; 0 and 0 do not.
        row.Require(row.Number("Weight") >= 0 && TotalWeight(data, row.Text("Table")) > 0,
                    "the weights of table {} allow no draw", row.Text("Table"));
    });
    data.EachRow("GachaType", [&](const Row& row) {
        double total = 0;
        for (int slot = 0; slot < GachaSlots; ++slot) {
            const double weight = row.Number(fmt::format("Weight{}", slot));
            row.Require(weight >= 0, "slot {} has a weight below 0", slot);
            total += weight;
            const std::string& table = row.Text(fmt::format("Table{}", slot));
            // Two sums must each be exactly 100000: the draws inside a slot's table, and the six
            // slot weights together. Slots of 60000, 30000, 10000, 0, 0 and 0 pass the second
            // test, yet a slot of weight 0 still needs a full table for the first. Whole-number
            // weights of this size add up exactly in a double, which is what lets == be used.
            row.Require(TotalWeight(data, table) == WholeWeight, "the weights of table {} add up to {}, not {}", table,
                        TotalWeight(data, table), WholeWeight);
        }
        row.Require(total == WholeWeight, "the weights add up to {}, not {}", total, WholeWeight);
    });
}

/// Adds every box that can come out of `box`, however deeply nested.
void GatherInnerBoxes(const DataSet& data, const Row& box, std::set<std::string>& inner)
{
    // insert().second is true just the first time a box is seen, so boxes that contain each other
    // do not recurse forever. The starting box is not put in beforehand; it appears in inner only
    // if a draw leads back to it.
    for (const Row* draw : data.Find("Probability", box.Text("Table")))
        if (draw->Text("RewardType") == "RandomBox" && inner.insert(draw->Text("RewardKey")).second)
            for (const Row* next : data.Find("RandomBox", draw->Text("RewardKey")))
                GatherInnerBoxes(data, *next, inner);
}

void CheckBoxes(const DataSet& data)
{
    data.EachRow("RandomBox", [&](const Row& box) {
        std::set<std::string> inner;
        GatherInnerBoxes(data, box, inner);
        // If box 1 draws box 2 and box 2 draws box 1, starting from 1 gathers 2 and 1, and the
        // test fails. A box 3 that draws box 1 gathers 1 and 2 and passes, so the fault lands on
        // the boxes of the loop.
        box.Require(!inner.contains(box.Text("Key")), "box {} can come out of itself", box.Text("Key"));
    });
}

/// A level is the position of its row in a table of prices or chances, and the top level's row is read too.
void CheckLevels(const DataSet& data)
{
    constexpr std::pair<std::string_view, std::string_view> Ladders[] = {
        {"FishingRod", "upgrade_FishingRod"}, {"Artifact", "upgrade_Artifact"},
        {"Guardian", "Upgrade_Guardian"},     {"Treasure", "upgrade_Treasure"},
        {"Zodiac_GradeEx", "Upgrade_Zodiac"}, {"Colleague_Main", "Upgrade_Colleague"},
        {"Skill", "Upgrade_Skill"},
    };
    for (const auto& ladder : Ladders) {
        const auto rows = static_cast<double>(data.Get(ladder.second)._Rows.size());
        data.EachRow(ladder.first, [&](const Row& row) {
            // Positions count from 0, so the highest level that can be read is one less than the
            // number of rows: a MaxLevel of 100 needs 101 rows.
            row.Require(row.Number("MaxLevel") < rows, "{} has no row for level {}", ladder.second,
                        row.Text("MaxLevel"));
        });
    }
    const std::vector<Row>& overcomes = data.Get("Overcome_Chapter")._Rows;
    data.EachRow("Chapter", [&](const Row& row) {
        // Just the last row is compared, which relies on Overcome_Chapter being sorted by rising
        // Level. The test for emptiness must come first, as back() on an empty vector is
        // undefined.
        row.Require(!overcomes.empty() && row.Number("UpgradeLimit") <= overcomes.back().Number("Level"),
                    "Overcome_Chapter does not reach level {}", row.Text("UpgradeLimit"));
    });
    data.EachRow("Zodiac", [&](const Row& row) {
        // The counts must be equal, not merely sufficient: with 20 grade steps, 19 rows of one
        // kind fail and so do 21.
        row.Require(data.Find("Zodiac_Base_Stat", row.Text("Key")).size() == data.Get("Zodiac_GradeEx")._Rows.size(),
                    "Zodiac_Base_Stat must have a row of kind {} for each grade step", row.Text("Key"));
    });
}

/// Making takes the ingredients exactly, by kinds that hold a balance; any other kind would cost nothing.
void CheckRecipes(const DataSet& data)
{
    constexpr int Ingredients = 6;
    const auto checkRecipe = [](const Row& row, std::initializer_list<std::string_view> kinds, bool needsOne) {
        int used = 0;
        for (int n = 0; n < Ingredients; ++n) {
            const std::string& kind = row.Text(fmt::format("Cost{}Type", n));
            // None is skipped and does not end the loop, so gaps are allowed: a recipe with just
            // Cost0 and Cost3 filled has two ingredients.
            if (kind == "None")
                continue;
            ++used;
            row.Require(std::ranges::find(kinds, kind) != kinds.end(), "an ingredient cannot be a {}", kind);
            row.Require(row.Number(fmt::format("Cost{}Value", n)) > 0, "ingredient {} needs an amount above 0", n);
        }
        row.Require(used > 0 || !needsOne, "the recipe has no ingredient");
    };
    // An element may be made from treasures, but a treasure may not. An element may also have six
    // None cells, while a treasure needs at least one ingredient.
    data.EachRow("Element", [&](const Row& row) { checkRecipe(row, {"Item", "Element", "Treasure"}, false); });
    data.EachRow("Treasure", [&](const Row& row) { checkRecipe(row, {"Item", "Element"}, true); });
}

/// A step of progress that reads a counter needs one that has a value; a step that counts needs a report to count.
void CheckQuests(const DataSet& data)
{
    using enum Stat;
    using Hearer = CounterFacts::Hearer;
    // A name that is no Stat becomes None, and the CounterFacts tests then judge it like another
    // target.
    const auto targetOf = [](const Row& row) { return ParseEnum<Stat>(row.Text("Target")).value_or(None); };
    const auto requireReported = [](const Row& row, Stat target, Hearer hearer, std::string_view to) {
        row.Require(CounterFacts::IsHeardBy(target, hearer), "nothing reports {} to the {}, so it never counts",
                    NameOf(target), to);
    };
    const auto requireCounter = [](const Row& row, Stat target) {
        row.Require(CounterFacts::HasValue(target), "{} is no counter that can be read", NameOf(target));
    };

    data.EachRow("Achieve", [&](const Row& row) {
        const Stat target = targetOf(row);
        row.Require(CounterFacts::IsHeardBy(target, Hearer::Achievements),
                    "no change of {} makes the achievements look again", NameOf(target));
    });
    data.EachRow("Guide", [&](const Row& row) {
        const Stat target = targetOf(row);
        // With a nonzero Accumulate the task reads a counter's value, so being reported does not
        // matter. With 0 it depends on reports that reach the guide.
        if (row.Number("Accumulate") != 0)
            return requireCounter(row, target);
        row.Require(CounterFacts::IsHeardBy(target, Hearer::Guide),
                    "nothing reports {} to the guide, so the task would never end", NameOf(target));
    });
    data.EachRow("Event_Mission", [&](const Row& row) {
        // An Event without a row in EventList makes this loop run zero times; CheckKeys is what
        // refuses it. The mode comes from the event and not from the mission, and the return below
        // ends the test of the whole row.
        for (const Row* event : data.Find("EventList", row.Text("Event"))) {
            if (event->Number("Accumulate") != 0)
                return requireCounter(row, targetOf(row));
            requireReported(row, targetOf(row), Hearer::Events, "live events");
            // Only a draw is reported a second time, with the kind of gacha.
            row.Require(row.Text("TargetSub").empty() || targetOf(row) == Gacha_Play,
                        "{} is only reported without a sub-target", NameOf(targetOf(row)));
        }
    });
    // Only a stored counter tells a pass or a time package that it has moved.
    for (const auto& [table, column] : {std::pair{"Pass_Mission", "Target"}, std::pair{"TimePackage", "Counter"}})
        data.EachRow(table, [&](const Row& row) {
            const Stat target = ParseEnum<Stat>(row.Text(column)).value_or(None);
            // The message quotes the cell itself, because a misspelt name has already become None
            // in target.
            row.Require(CounterFacts::IsStored(target), "{} is no stored counter", row.Text(column));
        });
    data.EachRow("Mission", [&](const Row& row) {
        row.Require(row.Text("Reset") == "Day" || row.Text("Reset") == "Repeat",
                    "a mission is daily or repeats, or it can never be claimed");
        requireReported(row, targetOf(row), Hearer::Missions, "missions");
        // Only an enchant is reported with a sub-target: the name of the stat raised.
        if (targetOf(row) == Enchant)
            row.Require(ParseEnum<Stat>(row.Text("TargetSub")).has_value(),
                        "an enchant mission names the stat it counts");
        else
            row.Require(row.Text("TargetSub").empty(), "{} is only reported without a sub-target",
                        NameOf(targetOf(row)));
    });
}

/// The screens hear of a mission, an achievement, a collection entry, the guide and the power under one kind of key.
void CheckAnnouncedKeys(const DataSet& data)
{
    std::map<std::string, std::string> owners = {{"Guide", "the guide"}, {"Power", "the combat power"}};
    for (const std::string_view table : {"Achieve", "Mission", "Collect"})
        data.EachRow(table, [&](const Row& row) {
            // emplace leaves an existing entry alone and returns it, so owner->second names
            // whoever took the key first. The map is shared by the three tables: a Mission key
            // already used in Achieve is refused, and so is a key that occurs twice in one table.
            const auto [owner, isNew] = owners.emplace(row.FirstCell(), table);
            row.Require(isNew, "the key {} is also that of {}", row.FirstCell(), owner->second);
        });
}

/// Rows whose values the game uses without a test of its own.
void CheckTimers(const DataSet& data)
{
    data.EachRow("ChargeItem", [](const Row& row) {
        row.Require(row.Number("Max") >= 1 && row.Number("Cool") > 0,
                    "a charge item needs a charge and a time to refill");
    });
    data.EachRow("Advertise", [](const Row& row) {
        // Second rewards of missions and events spend this slot without asking whether it may be watched.
        constexpr std::string_view SecondRewards = "3";
        row.Require(row.FirstCell() != SecondRewards || (row.Number("Max") == 0 && row.Number("Cool") == 0),
                    "slot {} is spent unchecked, so it must have no limit and no wait", SecondRewards);
    });
    data.EachRow("HotTime", [](const Row& row) {
        const auto start = ParseTimeOfDay(row.Text("Start")), end = ParseTimeOfDay(row.Text("End"));
        // Both results are tested before they are dereferenced. A window from 22:00 to 01:00
        // fails, and so does one whose two ends are equal.
        row.Require(start && end && *start < *end, "the window must end after it starts, on the same day");
    });
}

void RequireStages(const DataSet& data, const Row& row, int chapter, double count)
{
    // The stages of a chapter are the rows of stage that share its key. Counts arrive as doubles
    // because they are read from number cells, hence the cast.
    row.Require(static_cast<double>(data.Find("stage", std::to_string(chapter)).size()) >= count,
                "chapter {} has fewer than {} stages", chapter, count);
}

void CheckStages(const DataSet& data)
{
    const std::map<std::string, int> modes = {
        {"Max_GoldMine", ChapterKey::GoldMine},
        {"Max_StardustLake", ChapterKey::StardustLake},
        {"Max_MagicPlanet", ChapterKey::MagicPlanet},
        {"Max_TreasureHunt", ChapterKey::TreasureHunt},
        {"Max_ElementCollect", ChapterKey::ElementCollect},
    };
    data.EachRow("Config", [&](const Row& row) {
        // Config rows outside the map are skipped. A missing Max_ row would go unnoticed here, but
        // CheckKeys demands these five by name.
        if (const auto mode = modes.find(row.Text("Key")); mode != modes.end())
            RequireStages(data, row, mode->second, row.Number("Value0"));
    });
    // Tier keys count from 0, so the tier with Key 4 needs five stages in the Challenge chapter.
    data.EachRow("Tier",
                 [&](const Row& row) { RequireStages(data, row, ChapterKey::Challenge, row.Number("Key") + 1); });
    data.EachRow("Colleague_Type", [&](const Row& row) {
        // A type needs at least as many stages in its chapter as it has rows in Colleague_Main.
        RequireStages(data, row, static_cast<int>(row.Number("Chapter")),
                      static_cast<double>(data.Find("Colleague_Main", row.Text("Key")).size()));
    });
    data.EachRow("stage", [](const Row& row) {
        row.Require(!row.List("Fish").empty() && row.Number("Catches") >= 1,
                    "a stage needs a fish and a catch to make");
    });
}

} // namespace

void CheckRules(const DataSet& data)
{
    CheckWeights(data);
    CheckBoxes(data);
    CheckLevels(data);
    CheckRecipes(data);
    CheckQuests(data);
    CheckAnnouncedKeys(data);
    CheckTimers(data);
    CheckStages(data);
}

} // namespace wl::check
