/*
 * Builds the one list that decides what a player's rows may hold, and answers lookups in it.
 * MakeTables puts the columns together with small list helpers, and Table::All runs it on first
 * use and keeps the result. RowStore finds a table with Table::Named and a column with GetColumn,
 * passes what it is given through Column::Read, and fills gaps from Column::Default. The order of
 * the columns is part of the stored form: it decides which of them are the key and how a row's
 * text is laid out.
 */
#include "backend/store/Schema.h"

#include "backend/Refusal.h"

#include <fmt/core.h>

#include <algorithm>

namespace wl::backend {

namespace {

using Columns = std::vector<Column>;
using Names = std::initializer_list<const char*>;

// Each table name below starts with this. ArrayName cuts off its length without comparing, so a
// name without it would lose its first two characters.
constexpr std::string_view TablePrefix = "T_";
// These counts become column names: ZodiacSlots gives Slot0 to Slot5. A changed count changes the
// table's layout, so RowStore::CompleteStoredRows rewrites its stored rows: new columns get their
// default, and removed ones are dropped with what they held.
constexpr int RodLines = 3;
constexpr int ZodiacSlots = 6;
constexpr int ZodiacGrades = 12;
constexpr int AbilityLines = 2;
/// One for each tier, with room for the game data to grow.
constexpr int PromotionLines = 16;

// Goes with a key count of 0. The key text of such a table is always [], so a second write lands
// on the same row, and RowStore::Upsert skips the row count for it.
constexpr int OneRow = 1;
/// The game sets no limit to the players that one may block in the chat: more than a player meets in years of it.
constexpr int BlockedPlayers = 1000;
/// The story has three, each a row.
constexpr int Tutorials = 64;

/// Four times the rows that the game data makes of a table today (the data check holds it to that), so that the data
/// can grow before the server is changed and one account cannot fill the disk.
constexpr int Room(int made)
{
    // Room(137) allows 548 rows. Upsert refuses a new row once the count has reached the limit, so
    // the 548th is still accepted.
    constexpr int Spare = 4;
    return Spare * made;
}

// The element type of a list is told by the helper that is called, so a table with mixed types is
// a sum of lists.
Columns OfType(Column::Type type, Names names)
{
    Columns columns;
    for (const char* name : names)
        columns.push_back({name, type});
    return columns;
}

Columns Ints(Names names)
{
    return OfType(Column::Type::Int, names);
}

Columns Longs(Names names)
{
    return OfType(Column::Type::Long, names);
}

Columns Reals(Names names)
{
    return OfType(Column::Type::Real, names);
}

Columns Texts(Names names)
{
    return OfType(Column::Type::Text, names);
}

// Takes the left list by value, so the sum is built in the copy and neither operand changes.
// Columns keep the order in which they are written, and the key columns must therefore stand in
// the first operands.
Columns operator+(Columns left, const Columns& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

/// The columns `count` times over, with 0, 1, ... after their names.
Columns Numbered(int count, const Columns& line)
{
    // The outer loop runs over the numbers, so the columns of one line stay together: for
    // T_Colleague's two lines the result is AbilityType0, AbilityValue0, AbilityType1,
    // AbilityValue1.
    Columns columns;
    for (int number = 0; number < count; ++number)
        for (const Column& column : line)
            columns.push_back({column._Name + std::to_string(number), column._Type});
    return columns;
}

Columns PlayerColumns()
{
    return Ints({"Skin", "FishingRod", "FishingRodSkin", "ArtifactTab", "SkillPreset", "PromotionPreset"}) +
           Ints({"ChapterNow", "StageNow", "Stage", "Least", "Tier", "Profile", "GuideLV"}) +
           Ints({"StardustLake", "GoldMine", "MagicPlanet", "TreasureHunt", "ElementCollect"}) +
           Ints({"BattleTouch", "BattleArrow", "BattleSlide", "BattleDraw", "BattleSeason", "BattleCount"}) +
           Ints({"BattleTouchPrevRank", "BattleArrowPrevRank", "BattleSlidePrevRank", "BattleDrawPrevRank"}) +
           Ints({"Attendance", "SpecialAttendance", "FirstPurchase"}) + Longs({"GuideValue"}) +
           Reals({"Sanctuary", "Offline"});
}

// An entry gives the name, the number of key columns, the most rows, the columns, and for some the
// reset column, which must be one of the columns listed. The key is taken from the front:
// T_EventMission with 2 is keyed by EventID and EventNum. Adding, removing, renaming or moving a
// column brings stored rows up to date when the database opens. A changed type or key count does
// not, because the recorded layout holds names only, and that update never touches a row's stored
// key.
std::vector<Table> MakeTables()
{
    return {
        {"T_Player", 0, OneRow, PlayerColumns()},
        {"T_StoreReward", 0, OneRow, Ints({"DailyCount", "DailyReward"})},
        {"T_SkillTotal", 0, OneRow, Ints({"LV", "EXP"})},
        {"T_ItemEquipSlot", 0, OneRow, Numbered(ZodiacSlots, Ints({"Slot"}))},

        {"T_Accumulate", 1, Room(137), Texts({"AccumulateKey"}) + Ints({"AccumulateValue"})},
        {"T_Achieve", 1, Room(15), Texts({"AchieveKey"}) + Ints({"AchieveLV"})},
        {"T_AD", 1, Room(14), Ints({"ADKey", "ADValue"}) + Reals({"ADTime"})},
        {"T_Artifact", 1, Room(71), Ints({"ArtifactIndex", "ArtifactReceive", "ArtifactValue", "ArtifactEnchant"})},
        {"T_Block", 1, BlockedPlayers, Texts({"BlockIDX", "BlockName"})},
        {"T_Buff", 1, Room(8), Ints({"BuffKey"}) + Reals({"BuffTime"})},
        {"T_CatSkill", 1, Room(24), Ints({"SkillKey", "SkillReceive", "SkillValue", "SkillEnchant"})},
        {"T_CatSkillSlot", 1, Room(2), Ints({"CatSkillSlot", "SkillKey", "Extend"})},
        {"T_Chapter", 1, Room(10), Ints({"PositionKey"}) + Reals({"PositionX", "PositionY"})},
        {"T_ChargeItem", 1, Room(2), Ints({"ChargeItemKey", "ChargeItemValue"}) + Reals({"ChargeItemTime"})},
        {"T_Colleague", 1, Room(4),
         Ints({"ColleagueKey", "ColleagueTranscendence", "ColleagueLV", "AbilityExtend", "Extend", "Counter"}) +
             Longs({"ColleaguePotential"}) + Reals({"AbilityTime"}) +
             Numbered(AbilityLines, Texts({"AbilityType"}) + Reals({"AbilityValue"}))},
        {"T_Collect", 1, Room(69), Texts({"CollectKey"}) + Ints({"CollectValue"})},
        {"T_Element", 1, Room(9), Ints({"ElementKey"}) + Reals({"ElementValue"})},
        {"T_EventList", 1, Room(3), Texts({"EventID", "EventReset"}) + Reals({"EventValue"}), "EventReset"},
        {"T_FishingRod", 1, Room(24),
         Ints({"FishingRodIndex", "FishingRodReceive", "FishingRodValue", "FishingRodEnchant"}) +
             Numbered(RodLines, Texts({"FishingRodStat"}) + Reals({"FishingRodStatValue"}) + Ints({"FishingRodLock"}))},
        {"T_FishingRodSkin", 1, Room(6), Ints({"FishingRodSkinKey"}) + Reals({"FishingRodSkinValue"})},
        {"T_Gacha", 1, Room(5), Ints({"GachaKey", "GachaLevel", "GachaEXP", "GachaReward"})},
        {"T_Guardian", 1, Room(20), Ints({"eKey", "eValue", "Enchant", "Receive"})},
        {"T_GuardianSlot", 1, Room(20), Ints({"eKey", "eValue"})},
        {"T_Item", 1, Room(53), Ints({"ItemKey"}) + Reals({"ItemValue"}) + Texts({"ItemReset"}), "ItemReset"},
        {"T_ItemEquip", 1, Room(300), Ints({"ID", "ItemKey", "GradeEx", "Enchant"})},
        {"T_ItemEquipBook", 1, Room(18), Ints({"ItemKey"}) + Numbered(ZodiacGrades, Ints({"GradeEx"}))},
        {"T_Mission", 1, Room(19),
         Texts({"MissionKey", "MissionReset"}) + Ints({"MissionLV"}) + Reals({"MissionValue"}), "MissionReset"},
        {"T_Monthly", 1, Room(2), Ints({"MonthlyKey"}) + Reals({"MonthlyTime"})},
        {"T_Promotion", 1, Room(3),
         Ints({"PromotionPreset"}) + Numbered(PromotionLines, Texts({"PromotionStat"}) + Reals({"PromotionStatValue"}) +
                                                                  Ints({"PromotionStatLock"}))},
        {"T_Skill", 1, Room(52), Ints({"SkillKey", "SkillLV"})},
        {"T_Skin", 1, Room(13), Ints({"SkinKey"}) + Reals({"SkinValue"})},
        {"T_Star", 1, Room(10),
         Ints({"eKey", "Enchant", "Overcome", "OvercomeCount", "Guardian"}) + Reals({"tUpdate"})},
        {"T_Store", 1, Room(46), Texts({"ProductID"}) + Ints({"Value"})},
        {"T_TimePackage", 1, Room(3), Texts({"ProductID"}) + Reals({"Time"})},
        {"T_Treasure", 1, Room(5),
         Ints({"TreasureIndex", "TreasureReceive", "TreasureEnchant"}) + Reals({"TreasureValue"})},
        {"T_Tutorial", 1, Tutorials, Texts({"TutorialKey"})},

        {"T_ArtifactTab", 2, Room(18), Ints({"ArtifactTab", "ArtifactNum", "ArtifactIndex"})},
        {"T_EventMission", 2, Room(26),
         Texts({"EventID"}) + Ints({"EventNum", "EventNormal", "EventSpecial"}) + Texts({"EventReset"}), "EventReset"},
        {"T_ExploreReward", 2, Room(48), Ints({"ExploreKey", "ExploreNum", "ExploreValue"})},
        {"T_PassMission", 2, Room(60), Texts({"ProductID"}) + Ints({"PassNum", "PassNormal", "PassSpecial"})},
        {"T_SkillPreset", 2, Room(32), Ints({"SkillPreset", "SkillNum", "SkillKey"})},
    };
}

} // namespace

// Keys and values both pass through here, in RowStore's KeyOf and in Upsert. That gives a key the
// same text when it is looked up as when it was written, which the comparison with row_key depends
// on.
Json Column::Read(const Json& row) const
{
    switch (_Type) {
    case Type::Int: return RequireInt(row, _Name);
    case Type::Long: return RequireLong(row, _Name);
    case Type::Real: return RequireDouble(row, _Name);
    case Type::Text: break;
    }
    return RequireText(row, _Name);
}

// Fills the columns that a partial write of a new row leaves out, and those added to the schema
// later. Writing only ItemKey and ItemValue to T_Item for a new key stores ItemReset as the text
// None, not as an empty text or null.
Json Column::Default() const
{
    return _Type == Type::Text ? Json("None") : Json(0);
}

std::span<const Table> Table::All()
{
    // Built by the first caller; the language makes other threads wait until it is done. Nothing
    // changes the list afterwards, so references to its tables and columns stay valid while the
    // program runs.
    static const std::vector<Table> tables = MakeTables();
    return tables;
}

const Table& Table::Named(std::string_view name)
{
    // Compares the whole name, case included. The iterator outlives the temporary span because it
    // points into the static list, and both calls of All() give that same list.
    const auto found = std::ranges::find(All(), name, &Table::_Name);
    // The name comes from the caller and may be of any length, so the message quotes at most 40
    // characters of it.
    if (found == All().end())
        throw Refusal::Malformed(fmt::format("there is no table {:.40}", name));
    return *found;
}

std::string_view Table::ArrayName() const
{
    // T_Item gives Item. The view points into _Name and lasts only as long as the table does.
    return std::string_view(_Name).substr(TablePrefix.size());
}

// The result must refer to the element inside _Columns, not to a copy: Upsert subtracts the start
// of the vector from its address to learn the column's position.
const Column& Table::GetColumn(std::string_view name) const
{
    const auto found = std::ranges::find(_Columns, name, &Column::_Name);
    if (found == _Columns.end())
        throw Refusal::Malformed(fmt::format("{} has no writable column {:.40}", _Name, name));
    return *found;
}

} // namespace wl::backend
