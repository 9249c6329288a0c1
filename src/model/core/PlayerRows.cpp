/*
 * Maps the player's record to rows of the server's tables and back. Each `ServerTable` object
 * names its key columns, a function that loads one row into `Player`, and one that builds all rows
 * from it. The update functions at the end send single rows or columns; most read the values from
 * the record, so the record must be changed before they are called. Loading goes through the same
 * setters as play, with `network` false where a setter has it. `CheckAgainstTables` then tests the
 * loaded choices against the game's tables.
 */
#include "model/core/PlayerRows.h"

#include "base/Log.h"
#include "model/core/Player.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/Zodiac.h"
#include "model/growth/Skin.h"
#include "model/growth/Tier.h"
#include "model/online/ServerTable.h"
#include "model/stage/Skill.h"
#include "model/stage/Stage.h"

namespace wl {

namespace {

/// A column of "T_Player" that mirrors one value of the record.
struct Column {
    // `T` is taken from the getter, so a row is read in the type of the record's field: `double`
    // for "Offline", `int` for "Tier". A setter that has the `network` flag gets false, which
    // keeps a load from writing back what it has just read. Setters without the flag, such as
    // `SetAttendance`, take the other branch.
    template <class T, class Setter>
    Column(const char* name, T (*get)(), Setter set)
        : _Name(name), _Get([get] { return WireValue(get()); }), _Load([name, set](const WireRow& row) {
              if constexpr (std::invocable<Setter, T, bool>)
                  set(row.Get<T>(name), false);
              else
                  set(row.Get<T>(name));
          })
    {
    }

    // Both the server's column name and the name that `Store` passes to `UpdateColumn`; the two
    // must match exactly.
    std::string _Name;
    // Reads the record when it is called, so a write carries the value of that moment.
    std::function<WireValue()> _Get;
    // Runs the setter with all its side effects: loading "Tier", for example, also checks the
    // promotion presets.
    std::function<void(const WireRow&)> _Load;
};

/// In the order in which they are loaded.
const Column Columns[] = {
    {"Skin", Player::GetSkin, Player::SetSkin},
    {"FishingRod", Player::GetFishingRod, Player::SetFishingRod},
    {"FishingRodSkin", Player::GetFishingRodSkin, Player::SetFishingRodSkin},
    {"ArtifactTab", Player::GetArtifactTab, Player::SetArtifactTab},
    {"ChapterNow", Player::GetChapterNow, Player::SetChapterNow},
    {"StageNow", Player::GetStageNow, Player::SetStageNow},
    {"Stage", Player::GetStage, Player::SetStage},
    {"Least", Player::GetLeast, Player::SetLeast},
    {"StardustLake", Player::GetStardustLake, Player::SetStardustLake},
    {"GoldMine", Player::GetGoldMine, Player::SetGoldMine},
    {"MagicPlanet", Player::GetMagicPlanet, Player::SetMagicPlanet},
    {"TreasureHunt", Player::GetTreasureHunt, Player::SetTreasureHunt},
    {"ElementCollect", Player::GetElementCollect, Player::SetElementCollect},
    {"Sanctuary", Player::GetSanctuary, Player::SetSanctuary},
    {"BattleTouch", Player::GetBattleTouch, Player::SetBattleTouch},
    {"BattleArrow", Player::GetBattleArrow, Player::SetBattleArrow},
    {"BattleSlide", Player::GetBattleSlide, Player::SetBattleSlide},
    {"BattleDraw", Player::GetBattleDraw, Player::SetBattleDraw},
    {"BattleTouchPrevRank", Player::GetBattleTouchPrevRank, Player::SetBattleTouchPrevRank},
    {"BattleArrowPrevRank", Player::GetBattleArrowPrevRank, Player::SetBattleArrowPrevRank},
    {"BattleSlidePrevRank", Player::GetBattleSlidePrevRank, Player::SetBattleSlidePrevRank},
    {"BattleDrawPrevRank", Player::GetBattleDrawPrevRank, Player::SetBattleDrawPrevRank},
    {"BattleSeason", Player::GetBattleSeason, Player::SetBattleSeason},
    {"BattleCount", Player::GetBattleCount, Player::SetBattleCount},
    {"Tier", Player::GetTier, Player::SetTier},
    {"Profile", Player::GetProfile, Player::SetProfile},
    {"Attendance", Player::GetAttendance, Player::SetAttendance},
    {"SpecialAttendance", Player::GetSpecialAttendance, Player::SetSpecialAttendance},
    {"Offline", Player::GetOffline, Player::SetOffline},
    {"FirstPurchase", Player::GetFirstPurchase, Player::SetFirstPurchase},
    {"SkillPreset", Player::GetSkillPreset, Player::SetSkillPreset},
    {"PromotionPreset", Player::GetPromotionPreset, Player::SetPromotionPreset},
};

// The guide is kept out of `Columns` because `SetGuide` takes level and value together. The value
// comes from `GetGuideValue`, so for an accumulated task it is the accumulated figure and not the
// record's own.
WireRow BuildGuideRow()
{
    return {{"GuideLV", Player::GetGuideLV()}, {"GuideValue", Player::GetGuideValue()}};
}

std::vector<WireRow> BuildPlayerRows()
{
    // The table has a single row for the player: the guide's two values, then every entry of
    // `Columns`. The id and name are not part of it.
    WireRow row = BuildGuideRow();
    for (const Column& column : Columns)
        row.Set(column._Name, column._Get());
    return {row};
}

void LoadPlayer(const WireRow& row)
{
    // The id and name are only read here; they have no entry in `Columns`, so `UpdateColumn` would
    // throw for them.
    Player::SetIDX(row.Text("IDX"));
    Player::SetName(row.Text("Name"));
    for (const Column& column : Columns)
        column._Load(row);
    Player::SetGuide(row.Int("GuideLV"), row.Long("GuideValue"));
}

/// Goes back to the first choice, in memory only, when `lookUp` throws for the stored one.
template <class LookUp>
void KeepIfKnown(int choice, void (*set)(int, bool), LookUp lookUp)
{
    // `lookUp` is called only to see whether it throws, and its result is dropped. Just `Error` is
    // caught; any other exception passes through.
    try {
        lookUp(choice);
    } catch (const Error& error) {
        Log::Warn("A stored choice is set aside: {}", error.what());
        set(0, false);
    }
}

// Has no `_Keys`, since there is one row to write. It stands after `Columns` so that the list is
// built before the table that uses it.
const ServerTable
    playerTable({._Name = "T_Player", ._Load = LoadPlayer, ._Rows = BuildPlayerRows, ._FeedsStats = true});

// One row for each position from 0 to `count - 1`; a count of 0 gives an empty list.
std::vector<WireRow> BuildLine(int count, WireRow (*build)(int))
{
    std::vector<WireRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.push_back(build(i));
    return rows;
}

// Rows come line by line: 4 skill presets of 8 slots give 32 rows, from (0, 0) to (0, 7), then (1,
// 0) and so on.
std::vector<WireRow> BuildGrid(int lineCnt, int slotCnt, WireRow (*build)(int, int))
{
    std::vector<WireRow> rows;
    for (int line = 0; line < lineCnt; ++line)
        for (int slot = 0; slot < slotCnt; ++slot)
            rows.push_back(build(line, slot));
    return rows;
}

/// What a slot holds. A key that its table no longer has makes `lookUp` throw, and the slot stays empty.
template <class LookUp>
int ReadSlot(const WireRow& row, std::string_view column, LookUp lookUp)
{
    // 0 means an empty slot and is returned without a lookup, since it is no key of the table. Any
    // other key is looked up only for the exception it may throw.
    const int key = row.Int(column);
    if (key != 0)
        lookUp(key);
    return key;
}

WireRow BuildSkillRow(int preset, int num)
{
    return {{"SkillPreset", preset}, {"SkillNum", num}, {"SkillKey", Player::GetSkill(preset, num)}};
}

void LoadSkill(const WireRow& row)
{
    // The arguments are evaluated before the call, so when `ReadSlot` throws, `SetSkill` does not
    // run and the slot keeps the value it had.
    Player::SetSkill(row.Int("SkillPreset"), row.Int("SkillNum"), ReadSlot(row, "SkillKey", Skill::GetSkillType),
                     false);
}

const ServerTable skillTable({
    ._Name = "T_SkillPreset",
    ._Keys = {"SkillPreset", "SkillNum"},
    ._Load = LoadSkill,
    ._Rows = [] { return BuildGrid(Player::SkillPresetCnt, Player::SkillSlotCnt, BuildSkillRow); },
    ._FeedsStats = true,
});

WireRow BuildCatSkillRow(int num)
{
    // `Extend` is read from the record because `GetCatSkillExtend` also answers 1 for a slot
    // opened by the cat's level, while the stored value is what was set for the slot.
    return {{"CatSkillSlot", num},
            {"SkillKey", Player::GetCatSkill(num)},
            {"Extend", Player::GetRecord()._CatSkillExtend.at(num)}};
}

void LoadCatSkill(const WireRow& row)
{
    // A slot that was paid for stays open even if its skill is gone.
    const int num = row.Int("CatSkillSlot");
    Player::SetCatSkillExtend(num, row.Int("Extend"), false);
    // Comes after `Extend` because an exception from `ReadSlot` skips whatever follows it.
    Player::SetCatSkill(num, ReadSlot(row, "SkillKey", Skill::GetSkillType), false);
}

const ServerTable catSkillTable({
    ._Name = "T_CatSkillSlot",
    ._Keys = {"CatSkillSlot"},
    ._Load = LoadCatSkill,
    ._Rows = [] { return BuildLine(Player::CatSkillSlotCnt, BuildCatSkillRow); },
    ._FeedsStats = true,
});

WireRow BuildGuardianRow(int idx)
{
    // `eKey` is the slot's position and `eValue` the key of the guardian in it, not the other way
    // round.
    return {{"eKey", idx}, {"eValue", Player::GetGuardian(idx)}};
}

void LoadGuardian(const WireRow& row)
{
    Player::SetGuardian(row.Int("eKey"), ReadSlot(row, "eValue", Guardian::GetValue), false);
}

// Builds all 20 slots, the empty ones included, with slot 0 as the equipped guardian.
const ServerTable guardianTable({
    ._Name = "T_GuardianSlot",
    ._Keys = {"eKey"},
    ._Load = LoadGuardian,
    ._Rows = [] { return BuildLine(PlayerRecord::GuardianSlotCnt, BuildGuardianRow); },
    ._FeedsStats = true,
});

WireRow BuildArtifactRow(int tab, int num)
{
    return {{"ArtifactTab", tab}, {"ArtifactNum", num}, {"ArtifactIndex", Player::GetArtifactSlot(tab, num)}};
}

void LoadArtifact(const WireRow& row)
{
    Player::SetArtifactSlot(row.Int("ArtifactTab"), row.Int("ArtifactNum"),
                            ReadSlot(row, "ArtifactIndex", Artifact::GetStatType));
}

// `LoadArtifact` sets one slot at a time and does not sum, so `SetArtifactStat` is given as
// `_Loaded` to bring the sums by stat in line with the slots.
const ServerTable artifactTable({
    ._Name = "T_ArtifactTab",
    ._Keys = {"ArtifactTab", "ArtifactNum"},
    ._Load = LoadArtifact,
    ._Loaded = Player::SetArtifactStat,
    ._Rows = [] { return BuildGrid(Player::ArtifactTabCnt, Player::ArtifactSlotCnt, BuildArtifactRow); },
    ._FeedsStats = true,
});

std::vector<WireRow> BuildZodiacRows()
{
    // Unlike the other slot tables, this one keeps all six slots as numbered columns of a single
    // row, and so needs no `_Keys`.
    WireRow row;
    for (int slot = 0; slot < Player::ZodiacSlotCnt; ++slot)
        row.Set(Numbered("Slot", slot), Player::GetZodiacSlot(slot));
    return {row};
}

void LoadZodiac(const WireRow& row)
{
    // All ids are read before the first slot is set, so a read that throws leaves the slots as
    // they were. An id that is no longer live is stored as 0.
    std::array<int, Player::ZodiacSlotCnt> ids{};
    for (int slot = 0; slot < Player::ZodiacSlotCnt; ++slot)
        ids[slot] = row.Int(Numbered("Slot", slot));
    // A slot may still name a piece that was merged away.
    for (int slot = 0; slot < Player::ZodiacSlotCnt; ++slot)
        Player::SetZodiacSlot(slot, Zodiac::IsLive(ids[slot]) ? ids[slot] : 0);
}

const ServerTable
    zodiacTable({._Name = "T_ItemEquipSlot", ._Load = LoadZodiac, ._Rows = BuildZodiacRows, ._FeedsStats = true});

// The row carries no position, only id and name, so removing an entry does not force the later
// ones to be written again.
WireRow BuildBlockRow(int num)
{
    return {{"BlockIDX", Player::GetBlockIDX(num)}, {"BlockName", Player::GetBlockName(num)}};
}

// Loading goes through `SetBlock`, which ignores an id that is already listed, and the order of
// the rows becomes the order of the list. Blocks feed no stats, so `_FeedsStats` is left out.
const ServerTable blockTable({
    ._Name = "T_Block",
    ._Keys = {"BlockIDX"},
    ._Load = [](const WireRow& row) { Player::SetBlock(row.Text("BlockIDX"), row.Text("BlockName"), false); },
    ._Rows = [] { return BuildLine(Player::CntBlock(), BuildBlockRow); },
});

WireRow BuildTutorialRow(const std::string& name)
{
    // The step is left out, so progress inside a tutorial does not reach the server.
    return {{"TutorialKey", name}};
}

const ServerTable tutorialTable({
    ._Name = "T_Tutorial",
    ._Keys = {"TutorialKey"},
    ._Load = [](const WireRow& row) { Player::AddTuto(row.Text("TutorialKey"), 0); },
    ._Rows =
        [] {
            // Only the map's key is used; the step in `second` is dropped.
            return BuildRows(Player::GetRecord()._Tuto, [](const auto& tuto) { return BuildTutorialRow(tuto.first); });
        },
});

} // namespace

// Needs the player's row and the game's tables to be loaded. An unknown choice of equipment,
// loadout, preset or stage falls back to 0, while an error for the tier or chapter is not caught
// here and reaches the caller.
void PlayerRows::CheckAgainstTables()
{
    // The results of these two calls are not used; they are made for the error that an unknown
    // tier or chapter raises.
    Tier::GetLevel(Player::GetTier());
    Stage::GetCnt(Player::GetChapterNow());

    KeepIfKnown(Player::GetSkin(), Player::SetSkin, Skin::GetType);
    KeepIfKnown(Player::GetFishingRod(), Player::SetFishingRod, FishingRod::GetAddStatSlot);
    KeepIfKnown(Player::GetFishingRodSkin(), Player::SetFishingRodSkin, FishingRodSkin::GetType);
    // A loadout is tested by reading its first slot, and the skill preset below in the same way.
    // What the slot holds does not matter.
    KeepIfKnown(Player::GetArtifactTab(), Player::SetArtifactTab, [](int tab) { Player::GetArtifactSlot(tab, 0); });
    KeepIfKnown(Player::GetSkillPreset(), Player::SetSkillPreset, [](int preset) { Player::GetSkill(preset, 0); });
    KeepIfKnown(Player::GetStageNow(), Player::SetStageNow, [](int stage) { Stage::GetSeedGold(stage); });
}

void PlayerRows::UpdateColumn(std::string_view column)
{
    // A linear search by exact name. An unknown name throws instead of being passed over, so a
    // misspelt column shows at its first write.
    const auto found = std::ranges::find(Columns, column, &Column::_Name);
    if (found == std::end(Columns))
        throw Error("T_Player has no column {}", column);
    // Sends this one column, with the value that the record holds now.
    playerTable.Upsert({{found->_Name, found->_Get()}});
}

void PlayerRows::UpdatePlace(int chapter, int stage)
{
    // Sends the three values in one write, so that the place and its cleared catches arrive
    // together. They come from the arguments and the record is not changed here; the caller has to
    // set it as well.
    playerTable.Upsert({{"ChapterNow", chapter}, {"StageNow", stage}, {"Least", 0}});
}

void PlayerRows::UpdateGuide()
{
    // Level and value go together, so a new level is not sent without its cleared progress.
    playerTable.Upsert(BuildGuideRow());
}

void PlayerRows::UpdateSkillPreset(int preset, int num)
{
    // The row is built from the record, so the slot must be set before this call; the same holds
    // for the guardian and artifact slots below.
    skillTable.Upsert(BuildSkillRow(preset, num));
}

void PlayerRows::UpdateCatSkillSlot(int num)
{
    // Sends the slot's skill without `Extend`, which has a write of its own below.
    catSkillTable.Upsert({{"CatSkillSlot", num}, {"SkillKey", Player::GetCatSkill(num)}});
}

void PlayerRows::UpdateCatSkillExtend(int num)
{
    catSkillTable.Upsert({{"CatSkillSlot", num}, {"Extend", Player::GetCatSkillExtend(num)}});
}

void PlayerRows::UpdateGuardianSlot(int idx)
{
    guardianTable.Upsert(BuildGuardianRow(idx));
}

void PlayerRows::UpdateArtifactTab(int tab, int num)
{
    artifactTable.Upsert(BuildArtifactRow(tab, num));
}

void PlayerRows::UpdateZodiacSlot(int slotNum)
{
    // Only the column of this slot is sent, not the whole row of six.
    zodiacTable.Upsert({{Numbered("Slot", slotNum), Player::GetZodiacSlot(slotNum)}});
}

void PlayerRows::UpdateBlock(int num)
{
    // `num` is the position in the list, which must already hold the entry.
    blockTable.Upsert(BuildBlockRow(num));
}

void PlayerRows::DeleteBlock(int num)
{
    // The id is read from the list, so the entry must still be there; `ResetBlock` erases it only
    // afterwards.
    blockTable.Delete({{"BlockIDX", Player::GetBlockIDX(num)}});
}

void PlayerRows::UpdateTuto(const std::string& name)
{
    // The name comes from the argument and is not checked against the record, so an unknown
    // tutorial would be sent too.
    tutorialTable.Upsert(BuildTutorialRow(name));
}

} // namespace wl
