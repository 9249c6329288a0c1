/*
 * Changes the player's record and, when asked, passes the change on to be written to the server.
 * Plain setters go through `Store`, which hands over just a column name; `PlayerRows` reads the
 * value back from the record, so the field has to be set first. The side modes add a report to
 * `CounterFacts` on top of that. Blocked players and tutorials have rows of their own, and their
 * steps are likewise ordered around what `PlayerRows` reads from the record.
 */
#include "model/core/Player.h"

#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/core/PlayerRows.h"
#include "model/growth/PromotionStat.h"
#include "model/online/AttributionMgr.h"
#include "model/online/OrvekMgr.h"
#include "model/stage/Stage.h"

namespace wl {

namespace {

// The field is set before the update because `UpdateColumn` gets no value and reads it through the
// getter; the other order would send the old one. `column` must be a name in the column list of
// `PlayerRows`, or the update throws with the field already changed.
template <class T>
void Store(T& field, T data, std::string_view column, bool network)
{
    field = data;
    if (network)
        PlayerRows::UpdateColumn(column);
}

/// A side mode's name is both its column and, after "Max_", its number of stages in the configuration.
void StoreProgress(int& progress, int data, std::string_view mode, bool network)
{
    // Stored before the report, so that a reader of the counter finds the new stage. The report is
    // made on loading too, not just with `network`.
    Store(progress, data, mode, network);
    CounterFacts::Moved(Stat::Explorer_Stage);
}

// Stages count from 0, so the highest value is one below the configured number: with 100 stages,
// 98 moves to 99 and 99 stays. At the end nothing is stored, sent or reported.
void AddProgress(int& progress, std::string_view mode, bool network)
{
    if (progress + 1 < Config::GetValue("Max_" + std::string(mode)))
        StoreProgress(progress, progress + 1, mode, network);
}

} // namespace

void Player::SetSkin(int data, bool network)
{
    Store(_Record._Skin, data, "Skin", network);
}

void Player::SetFishingRod(int data, bool network)
{
    Store(_Record._FishingRod, data, "FishingRod", network);
}

void Player::SetFishingRodSkin(int data, bool network)
{
    Store(_Record._FishingRodSkin, data, "FishingRodSkin", network);
}

void Player::SetArtifactTab(int data, bool network)
{
    Store(_Record._ArtifactTab, data, "ArtifactTab", network);
}

void Player::SetProfile(int data, bool network)
{
    Store(_Record._Profile, data, "Profile", network);
}

void Player::SetSkillPreset(int data, bool network)
{
    Store(_Record._SkillPreset, data, "SkillPreset", network);
}

void Player::SetStage(int data, bool network)
{
    Store(_Record._Stage, data, "Stage", network);
}

void Player::SetLeast(int data, bool network)
{
    Store(_Record._Least, data, "Least", network);
}

void Player::SetFirstPurchase(int data, bool network)
{
    Store(_Record._FirstPurchase, data, "FirstPurchase", network);
}

void Player::SetTier(int data, bool network)
{
    constexpr int lastReportedTier = 9;
    // Only a tier set in play is reported. A load comes without `network`, and would otherwise
    // report the stored tier again. Tier 0 and tiers above 9 are stored without an event.
    if (network && data >= 1 && data <= lastReportedTier)
        AttributionMgr::Event(AttributionToken::Tier(data));
    Store(_Record._Tier, data, "Tier", network);
    // Checks all the presets, not just the chosen one, and only once the new tier is in the
    // record, where `GetTier` finds it.
    for (int preset = 0; preset < PromotionPresetCnt; ++preset)
        PromotionStat::CheckChangeable(preset);
}

void Player::SetPromotionPreset(int data, bool network)
{
    Store(_Record._PromotionPreset, data, "PromotionPreset", network);
    // Here only the preset being chosen is checked; a change of tier checks the others.
    PromotionStat::CheckChangeable(data);
}

void Player::SetChapterNow(int data, bool network)
{
    // Must come before `Store` overwrites the old value. Setting the same chapter twice loses the
    // earlier one: from 3, setting 4 leaves 3 as the previous, and setting 4 again leaves 4.
    _Record._PrevChapter = _Record._ChapterNow;
    Store(_Record._ChapterNow, data, "ChapterNow", network);
}

void Player::SetStageNow(int data, bool network)
{
    // Kept apart from the chapter: a new stage does not touch the previous chapter.
    _Record._PrevStage = _Record._StageNow;
    Store(_Record._StageNow, data, "StageNow", network);
}

void Player::AddStage(int data)
{
    // The limit is tested before adding. With a count of 10, a step of 1 still takes 9 to 10, and
    // from then on nothing is stored or sent. Unlike `SetStage`, this always sends.
    if (GetStage() < Stage::GetCnt())
        SetStage(GetStage() + data, true);
}

void Player::AddLeast(int data)
{
    // Works like `AddStage`, with the catches that the boss needs as the limit.
    if (GetLeast() < Stage::GetFishingLeast())
        SetLeast(GetLeast() + data, true);
}

void Player::SetNext(int chapter, int stage, bool isAuto)
{
    // These three have no column, so they live in memory only and a load does not touch them.
    _Record._NextChapter = chapter;
    _Record._NextStage = stage;
    _Record._NextAuto = isAuto;
}

void Player::SetStardustLake(int data, bool network)
{
    StoreProgress(_Record._StardustLake, data, "StardustLake", network);
}

void Player::AddStardustLake(bool network)
{
    AddProgress(_Record._StardustLake, "StardustLake", network);
}

void Player::SetGoldMine(int data, bool network)
{
    StoreProgress(_Record._GoldMine, data, "GoldMine", network);
}

void Player::AddGoldMine(bool network)
{
    AddProgress(_Record._GoldMine, "GoldMine", network);
}

void Player::SetMagicPlanet(int data, bool network)
{
    StoreProgress(_Record._MagicPlanet, data, "MagicPlanet", network);
}

void Player::AddMagicPlanet(bool network)
{
    AddProgress(_Record._MagicPlanet, "MagicPlanet", network);
}

void Player::SetTreasureHunt(int data, bool network)
{
    StoreProgress(_Record._TreasureHunt, data, "TreasureHunt", network);
}

void Player::AddTreasureHunt(bool network)
{
    AddProgress(_Record._TreasureHunt, "TreasureHunt", network);
}

void Player::SetElementCollect(int data, bool network)
{
    StoreProgress(_Record._ElementCollect, data, "ElementCollect", network);
}

void Player::AddElementCollect(bool network)
{
    AddProgress(_Record._ElementCollect, "ElementCollect", network);
}

void Player::SetSanctuary(double data, bool network)
{
    // Stores what it is given, without comparing it to the present best, and makes no report to
    // `CounterFacts` as the side modes do.
    Store(_Record._Sanctuary, data, "Sanctuary", network);
}

void Player::SetBattleTouch(int data, bool network)
{
    Store(_Record._BattleTouch, data, "BattleTouch", network);
}

void Player::SetBattleArrow(int data, bool network)
{
    Store(_Record._BattleArrow, data, "BattleArrow", network);
}

void Player::SetBattleSlide(int data, bool network)
{
    Store(_Record._BattleSlide, data, "BattleSlide", network);
}

void Player::SetBattleDraw(int data, bool network)
{
    Store(_Record._BattleDraw, data, "BattleDraw", network);
}

void Player::SetBattleTouchPrevRank(int data, bool network)
{
    Store(_Record._BattleTouchPrevRank, data, "BattleTouchPrevRank", network);
}

void Player::SetBattleArrowPrevRank(int data, bool network)
{
    Store(_Record._BattleArrowPrevRank, data, "BattleArrowPrevRank", network);
}

void Player::SetBattleSlidePrevRank(int data, bool network)
{
    Store(_Record._BattleSlidePrevRank, data, "BattleSlidePrevRank", network);
}

void Player::SetBattleDrawPrevRank(int data, bool network)
{
    Store(_Record._BattleDrawPrevRank, data, "BattleDrawPrevRank", network);
}

void Player::SetBattleSeason(int data, bool network)
{
    Store(_Record._BattleSeason, data, "BattleSeason", network);
}

void Player::SetBattleCount(int data, bool network)
{
    Store(_Record._BattleCount, data, "BattleCount", network);
}

void Player::UseBattleCount(int value, bool network)
{
    SetBattleCount(GetBattleCount() - value, network);
}

void Player::AddAttendance()
{
    // The day wraps within the cycle: 28 goes to 29, and 29 goes to 30 % 30 = 0.
    Store(_Record._Attendance, (GetAttendance() + 1) % AttendanceDays, "Attendance", true);
    CounterFacts::Report(Stat::Attendance, 1);
}

void Player::AddSpecialAttendance()
{
    // This count does not wrap; it keeps growing.
    Store(_Record._SpecialAttendance, GetSpecialAttendance() + 1, "SpecialAttendance", true);
}

void Player::SetOffline(double data, bool network)
{
    // Eight hours in seconds, 28800.
    constexpr double reminderDelay = 8 * 60 * 60;
    Store(_Record._Offline, data, "Offline", network);
    if (!network)
        return;
    // The old reminder is removed first so that the new one replaces it and its delay starts over.
    // A load has returned above and leaves the reminder alone.
    OrvekMgr::LocalPushRemove(LocalPush::Offline);
    OrvekMgr::LocalPushAdd(LocalPush::Offline, "LocalPush_Title_Offline", "LocalPush_Desc_Offline", reminderDelay);
}

void Player::SetBlock(const std::string& idx, const std::string& name, bool network)
{
    // The server keeps one row for each id, so a second entry could not be lifted separately.
    if (CheckBlock(idx))
        return;
    // The entry goes to the end, so its position is `CntBlock() - 1`, from which `UpdateBlock`
    // reads it back.
    _Record._Block.push_back({idx, name});
    if (network)
        PlayerRows::UpdateBlock(CntBlock() - 1);
}

void Player::ResetBlock(int num)
{
    // The row is deleted first because `DeleteBlock` reads the id at `num` from the list, and
    // throws for a position that does not exist before `erase` is reached. Later entries then move
    // down: after removing 1, the old 2 is the new 1.
    PlayerRows::DeleteBlock(num);
    _Record._Block.erase(_Record._Block.begin() + num);
}

int Player::CntBlock()
{
    return static_cast<int>(_Record._Block.size());
}

bool Player::CheckBlock(const std::string& idx)
{
    return std::ranges::count(_Record._Block, idx, &PlayerRecord::Blocked::_IDX) > 0;
}

const std::string& Player::GetBlockIDX(int num)
{
    // Throws for a bad position. The reference lasts only until the list changes.
    return PlayerRecord::At(_Record._Block, num, "blocked player")._IDX;
}

const std::string& Player::GetBlockName(int num)
{
    return PlayerRecord::At(_Record._Block, num, "blocked player")._Name;
}

bool Player::CheckTuto(const std::string& name)
{
    return _Record._Tuto.contains(name);
}

int Player::GetTuto(const std::string& name)
{
    // The test comes first because `operator[]` would add an unknown name at step 0, and
    // `CheckTuto` would then take it as begun.
    return CheckTuto(name) ? _Record._Tuto[name] : -1;
}

void Player::AddTuto(const std::string& name, int step)
{
    // Begins a tutorial or overwrites its step, in memory only; `UpdateTuto` does the sending.
    _Record._Tuto[name] = step;
}

void Player::SetTuto(const std::string& name)
{
    // Without this test, the increment below would add an unknown name and leave it at step 1.
    if (!CheckTuto(name))
        throw Error("the tutorial {} has not begun", name);
    ++_Record._Tuto[name];
}

void Player::UpdateTuto(const std::string& name)
{
    PlayerRows::UpdateTuto(name);
}

} // namespace wl
