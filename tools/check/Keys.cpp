/*
 * Checks that a key written in one game-data table leads to a row in another. CheckKeys works in
 * four passes: rows the game asks for by fixed keys, the column-to-table pairs of References, the
 * Type/Key/Value triples found by column name, and a few references that hold under a condition.
 * Each pass ends in DataSet::Find, where an empty result is the fault. RequireKey makes that test
 * for a row that names a key; the fixed keys have no such row, so their fault is thrown against
 * the table's own source.
 */
#include "check/Checks.h"

#include "model/core/DataType.h"
#include "pack/Files.h"

#include <algorithm>

namespace wl::check {
namespace {

// One rule: a key found in _Columns of _Table must have a row in _Target. _Columns may list
// several names separated by spaces, as for the six probability tables of GachaType.
struct Reference {
    std::string_view _Table, _Columns, _Target;
};

// Some pairs stand in both directions, such as EventList and Event_Mission, so an event without
// missions fails as well as a mission without its event.
constexpr Reference References[] = {
    {"boss", "Fish", "fish"},
    {"CatSkill", "Key", "Skill"},
    {"Chapter", "Key", "stage"},
    {"Chapter", "Guardian", "Guardian"},
    {"Colleague_Main", "Key", "Colleague_Type"},
    {"Colleague_Type", "Key", "Colleague_Main"},
    {"Colleague_Type", "RescueStart RescueEnd TranscendStart TranscendEnd", "Dialogue"},
    {"Colleague_Type", "Stone", "Item"},
    {"Colleague_Type", "Chapter", "stage"},
    {"Colleague_Type", "UnlockChapter", "Chapter"},
    {"Buff", "Product", "store"},
    {"EventList", "Key", "Event_Mission"},
    {"Event_Mission", "Event", "EventList"},
    {"ExploreReward", "Chapter", "stage"},
    {"fish", "Texture", "Collect"},
    {"Gacha", "Key", "GachaType"},
    {"GachaType", "Gacha", "Gacha"},
    {"GachaType", "Table0 Table1 Table2 Table3 Table4 Table5", "Probability"},
    {"Pass_Mission", "Product", "store"},
    {"RandomBox", "Table", "Probability"},
    {"Skill", "CastSound HitSound", "Sound"},
    {"stage", "Fish Swimmers", "fish"},
    {"stage", "Rod", "FishingRod"},
    {"stage", "Boss", "boss"},
    {"store", "Package", "Package"},
    {"store", "Countries", "Server"},
    {"TimePackage", "Product", "store"},
    {"Zodiac", "Key", "Zodiac_Base_Stat"},
};

/// The rows that the game asks for by keys of its own, which no cell names.
struct NamedRows {
    std::string_view _Table, _Keys;
};

// The keys are split at white space by pack::Words, so where a list runs over several string
// literals each piece must end in a space, or two keys would join into one.
constexpr NamedRows Named[] = {
    {"Item", "0 1 2 3 4 5 7 8 9 10 16 17 18 19 20 21 22 23 24 25 26 27 28 1001 1021 1024 2001 4001"},
    {"Cost", "0 1 2 3 4 5 6 7 8 9 10 11"},
    {"ChargeItem", "1"},
    {"Advertise", "0 1 3 4 5 6 7 8 9 10 11 12 13 14"},
    {"HotTime", "Sunday Monday Tuesday Wednesday Thursday Friday Saturday"},
    {"Config", "Unlock_Zodiac Unlock_StardustLake Unlock_MagicPlanet Unlock_TreasureHunt Unlock_ElementCollect "
               "Unlock_Sanctuary Unlock_GoldMine Unlock_FishingBattle Unlock_Guardian Unlock_CatSkillSlot "
               "Max_StardustLake Max_MagicPlanet Max_TreasureHunt Max_ElementCollect Max_GoldMine Max_FishingBattle "
               "Max_Zodiac Max_CatSkill Promotion_FishingRod Promotion_Artifact Promotion_Guardian Cost_PointReset "
               "Reward_Sanctuary Offline_MinimumTime Offline_MaximumTime AbilityTime Colleague_CountLimit "
               "Overcome_Correction Chatboard_FishingRod Chatboard_Artifact Chatboard_Zodiac Chatboard_Promote "
               "Chatboard_SyntheticZodiac Battle0 Battle1 Battle2 Battle3 Battle4 Battle5 Battle6"},
    {"Buff", "1000"},
    {"stage",
     "1 200000 200001 200002 200003 200004 200005 200006 200007 200008 200009 100001 100002 100003 100004 1000001"},
    {"Skin", "0"},
    {"FishingRod", "0"},
    {"FishingRod_Skin", "0"},
    {"Colleague_Type", "0 1 2 3"},
    {"Treasure", "0 1 2 3 4"},
    {"Gacha", "0 100 200 300 400"},
    {"Skill", "1 2 3"},
    {"CatSkill", "104"},
    {"Sound", "ClickButton LockButton CastingStart CastingReady CastingEnd FishDie BossFishDie SwimFishDie StageClear "
              "StageFailed StageReceive OfflineReceive BattleSuccess BattleFailed Slide HeartItem ElementItem StarSpin "
              "StarMakeComplete EnchantButton EnchantSuccess EnchantFailed LvUpButton GachaItem GuideReceive Unlock"},
};

/// How the columns of an amount begin when the player is given it.
constexpr std::string_view RewardColumns[] = {"Reward", "Bonus", "Drop", "Idle", "Free", "Paid", "Video"};

/// Empty for a kind that has no key.
std::string_view TableOf(DataType kind)
{
    // Kinds whose table has another name are mapped here; the rest use their own name as the table
    // name. A new kind therefore needs a case unless a table is named just like it.
    switch (kind) {
    case DataType::None:
    case DataType::InApp:
    case DataType::Free: return {};
    case DataType::AD: return "Advertise";
    case DataType::Bonus: return "Item";
    case DataType::FishingRodSkin: return "FishingRod_Skin";
    default: return NameOf(kind);
    }
}

void RequireKey(const DataSet& data, const Row& row, std::string_view table, const std::string& key)
{
    // One row is enough: a key may have several, as the draws of one Probability table do.
    row.Require(!data.Find(table, key).empty(), "{} has no row {}", table, key);
}

void CheckReward(const DataSet& data, const Row& row, DataType kind, const std::string& prefix)
{
    // None, InApp and Free are refused through their empty table name. AD and ChargeItem do have
    // tables, so they must be excluded by name.
    const bool isGrantable = !TableOf(kind).empty() && kind != DataType::AD && kind != DataType::ChargeItem;
    row.Require(isGrantable, "{} cannot be given as a reward", NameOf(kind));
    // For a Zodiac the Value cell is a key of Zodiac_GradeEx and not an amount, so it is looked
    // up, and the test for an amount above 0 does not apply.
    if (kind == DataType::Zodiac)
        RequireKey(data, row, "Zodiac_GradeEx", row.Text(prefix + "Value"));
    else
        row.Require(row.Number(prefix + "Value") > 0, "a reward must have an amount above 0");
}

/// The cells PREFIXType, PREFIXKey and PREFIXValue.
void CheckAmount(const DataSet& data, std::string_view table, const Row& row, const std::string& prefix)
{
    const std::optional<DataType> kind = ParseEnum<DataType>(row.Text(prefix + "Type"));
    // The uses of *kind below depend on this Require not returning when the text names no
    // DataType.
    row.Require(kind.has_value(), "{} is no kind of amount", row.Text(prefix + "Type"));
    const bool hasSlots = table == "Package" || table == "Monthly";
    // In Package and Monthly a slot may be left empty with None. This return has to come before
    // the reward test, where None would be refused.
    if (hasSlots && kind == DataType::None)
        return;
    // starts_with lets numbered columns count too: Reward and Reward2 are both rewards, while a
    // prefix such as Cost0 skips this test and has just its key checked.
    if (std::ranges::any_of(RewardColumns, [&](std::string_view start) { return prefix.starts_with(start); }))
        CheckReward(data, row, *kind, prefix);
    // Kinds without a key stop here. They are accepted for amounts that are not rewards, such as a
    // cost of None.
    if (TableOf(*kind).empty())
        return;

    constexpr int Months = 12;
    const bool isSkin = kind == DataType::Skin || kind == DataType::FishingRodSkin;
    // A negative skin key in a Package stands for a skin per month: a Key of -1 requires the rows
    // 1 to 12, and row -1 itself is not looked up.
    if (table == "Package" && isSkin && row.Number(prefix + "Key") < 0) {
        for (int month = 1; month <= Months; ++month)
            RequireKey(data, row, TableOf(*kind), std::to_string(month));
    } else {
        RequireKey(data, row, TableOf(*kind), row.Text(prefix + "Key"));
    }
}

void CheckAmounts(const DataSet& data, const std::string& name, const std::vector<std::string>& columns)
{
    constexpr std::string_view Kind = "Type";
    for (const std::string& column : columns) {
        if (!column.ends_with(Kind))
            continue;
        // Cost0Type gives the prefix Cost0, so Cost0Key and Cost0Value must be columns as well. A
        // column that merely ends in Type, without those two partners, is passed over.
        const std::string prefix = column.substr(0, column.size() - Kind.size());
        if (std::ranges::count(columns, prefix + "Key") > 0 && std::ranges::count(columns, prefix + "Value") > 0)
            data.EachRow(name, [&](const Row& row) { CheckAmount(data, name, row, prefix); });
    }
}

} // namespace

void CheckKeys(const DataSet& data)
{
    for (const NamedRows& named : Named) {
        const DataSet::Table& table = data.Get(named._Table);
        for (const std::string& key : pack::Words(named._Keys))
            data.GetJob().Try([&] {
                if (data.Find(named._Table, key).empty())
                    throw pack::ContentError(table._Source._Source, 1, fmt::format("the game needs a row {}", key));
            });
    }
    for (const Reference& reference : References)
        data.EachItem(reference._Table, reference._Columns,
                      [&](const Row& row, const std::string& key) { RequireKey(data, row, reference._Target, key); });
    // This goes by column names, so a new table with such a triple is covered without an entry in
    // References.
    for (const auto& [name, table] : data.Tables())
        CheckAmounts(data, name, table._Columns);

    // What EventValue and Product refer to depends on the Event cell, and References has no place
    // for a condition.
    data.EachRow("store", [&](const Row& row) {
        if (row.Text("Event") == "FirstBuy")
            RequireKey(data, row, "Package", row.Text("EventValue"));
        if (row.Text("Event") == "Pass")
            RequireKey(data, row, "Pass_Mission", row.Text("Product"));
    });
    data.EachRow("Buff", [&](const Row& row) {
        // A negative AdSlot means no slot, while 0 is a real one and is looked up.
        if (row.Number("AdSlot") >= 0)
            RequireKey(data, row, "Advertise", row.Text("AdSlot"));
    });
    data.EachRow("Config", [&](const Row& row) {
        // The prefix takes in Battle0 to Battle6, which Named demands, and further Config keys
        // that begin the same way.
        if (row.Text("Key").starts_with("Battle"))
            RequireKey(data, row, "ExploreReward", row.Text("Value0"));
    });
}

} // namespace wl::check
