#pragma once

#include "model/core/ChangeListener.h"
#include "model/core/PlayerRecord.h"
#include "model/core/Stat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wl {

/// The player's own record: who they are, what they wear, where they stand. A setter queues its write to the server
/// only with `network`: the home data is loaded without it, and play passes it.
class Player : public ChangeListener<std::string> {
public:
    static constexpr int SkillPresetCnt = PlayerRecord::SkillPresetCnt;
    static constexpr int SkillSlotCnt = PlayerRecord::SkillSlotCnt;
    static constexpr int CatSkillSlotCnt = PlayerRecord::CatSkillSlotCnt;
    static constexpr int ArtifactTabCnt = PlayerRecord::ArtifactTabCnt;
    static constexpr int ArtifactSlotCnt = PlayerRecord::ArtifactSlotCnt;
    static constexpr int ZodiacSlotCnt = PlayerRecord::ZodiacSlotCnt;
    static constexpr int FirstZodiacAtkSlot = 0;
    static constexpr int FirstZodiacHpSlot = 3;
    static constexpr int PromotionPresetCnt = 3;
    static constexpr int AttendanceDays = 30;

    /// Puts this record and every table of the player's state back to a new account's. The tables must be loaded.
    static void Reset();

    static const PlayerRecord& GetRecord() { return _Record; }

    /// The total of a character stat from every source. What the record and the tables give is kept until
    /// `ForgetStats`; buffs and the hot time are read afresh.
    static double GetStat(Stat stat);
    /// Something that the stats are summed from has changed: a write of a table that feeds them, a load or a reset.
    static void ForgetStats();
    /// Has each kept stat computed afresh as well, and stops the program when the two differ.
    static void CheckKeptStats(bool check);

    // Identity
    static const std::string& GetIDX() { return _Record._IDX; }
    static void SetIDX(const std::string& idx) { _Record._IDX = idx; }
    static const std::string& GetToken() { return _Record._Token; }
    static void SetToken(const std::string& token) { _Record._Token = token; }
    static const std::string& GetName() { return _Record._Name; }
    static void SetName(const std::string& name) { _Record._Name = name; }

    // Equipment and choices
    static int GetSkin() { return _Record._Skin; }
    static void SetSkin(int data, bool network);
    static int GetFishingRod() { return _Record._FishingRod; }
    static void SetFishingRod(int data, bool network);
    static int GetFishingRodSkin() { return _Record._FishingRodSkin; }
    static void SetFishingRodSkin(int data, bool network);
    static int GetArtifactTab() { return _Record._ArtifactTab; }
    static void SetArtifactTab(int data, bool network);
    static int GetTier() { return _Record._Tier; }
    static void SetTier(int data, bool network);
    static int GetProfile() { return _Record._Profile; }
    static void SetProfile(int data, bool network);
    static int GetSkillPreset() { return _Record._SkillPreset; }
    static void SetSkillPreset(int data, bool network);
    static int GetPromotionPreset() { return _Record._PromotionPreset; }
    static void SetPromotionPreset(int data, bool network);

    // Position. Setting the chapter or stage being played keeps the old one as the previous.
    static int GetChapterNow() { return _Record._ChapterNow; }
    static void SetChapterNow(int data, bool network);
    static int GetStageNow() { return _Record._StageNow; }
    static void SetStageNow(int data, bool network);
    static int GetPrevChapter() { return _Record._PrevChapter; }
    static int GetPrevStage() { return _Record._PrevStage; }
    /// The bosses beaten in the current chapter. Adding stops at its last stage.
    static int GetStage() { return _Record._Stage; }
    static void SetStage(int data, bool network);
    static void AddStage(int data);
    /// The catches made toward the stage's boss. Adding stops when there are enough.
    static int GetLeast() { return _Record._Least; }
    static void SetLeast(int data, bool network);
    static void AddLeast(int data);
    /// Where the next scene change goes.
    static void SetNext(int chapter, int stage, bool isAuto);
    static int GetNextChapter() { return _Record._NextChapter; }
    static int GetNextStage() { return _Record._NextStage; }
    static bool GetNextAuto() { return _Record._NextAuto; }

    // Side modes: the highest stage that may be entered. Adding stops at the mode's last stage.
    static int GetStardustLake() { return _Record._StardustLake; }
    static void SetStardustLake(int data, bool network);
    static void AddStardustLake(bool network);
    static int GetGoldMine() { return _Record._GoldMine; }
    static void SetGoldMine(int data, bool network);
    static void AddGoldMine(bool network);
    static int GetMagicPlanet() { return _Record._MagicPlanet; }
    static void SetMagicPlanet(int data, bool network);
    static void AddMagicPlanet(bool network);
    static int GetTreasureHunt() { return _Record._TreasureHunt; }
    static void SetTreasureHunt(int data, bool network);
    static void AddTreasureHunt(bool network);
    static int GetElementCollect() { return _Record._ElementCollect; }
    static void SetElementCollect(int data, bool network);
    static void AddElementCollect(bool network);
    /// The best damage dealt in the sanctuary.
    static double GetSanctuary() { return _Record._Sanctuary; }
    static void SetSanctuary(double data, bool network);

    // Fishing battle: best scores, last season's ranks, the season, and the free entries left
    static int GetBattleTouch() { return _Record._BattleTouch; }
    static void SetBattleTouch(int data, bool network);
    static int GetBattleArrow() { return _Record._BattleArrow; }
    static void SetBattleArrow(int data, bool network);
    static int GetBattleSlide() { return _Record._BattleSlide; }
    static void SetBattleSlide(int data, bool network);
    static int GetBattleDraw() { return _Record._BattleDraw; }
    static void SetBattleDraw(int data, bool network);
    static int GetBattleTouchPrevRank() { return _Record._BattleTouchPrevRank; }
    static void SetBattleTouchPrevRank(int data, bool network);
    static int GetBattleArrowPrevRank() { return _Record._BattleArrowPrevRank; }
    static void SetBattleArrowPrevRank(int data, bool network);
    static int GetBattleSlidePrevRank() { return _Record._BattleSlidePrevRank; }
    static void SetBattleSlidePrevRank(int data, bool network);
    static int GetBattleDrawPrevRank() { return _Record._BattleDrawPrevRank; }
    static void SetBattleDrawPrevRank(int data, bool network);
    static int GetBattleSeason() { return _Record._BattleSeason; }
    static void SetBattleSeason(int data, bool network);
    static int GetBattleCount() { return _Record._BattleCount; }
    static void SetBattleCount(int data, bool network);
    static void UseBattleCount(int value, bool network);

    // Skill slots; 0 is an empty slot
    static int GetSkill(int preset, int num);
    static void SetSkill(int preset, int num, int skillKey, bool network);
    static int GetCatSkill(int num);
    static void SetCatSkill(int num, int skillKey, bool network);
    static bool CheckCatSkill(int skillKey);
    /// 1 when the slot is open, by the cat's level or by payment.
    static int GetCatSkillExtend(int num);
    static void SetCatSkillExtend(int num, int extend, bool network);

    // Timers of the skill bar (the preset's slots, then the cat's): the seconds left, negative once they have passed
    static double GetSkillTime(int num);
    static void SetSkillTime(int num, float time);
    static double GetSkillCool(int num);
    static void SetSkillCool(int num, float time);
    static void DownSkillCool(int num, float time);

    // Guardians; the equipped one is in slot 0
    static int GetGuardian(int idx = 0);
    static void SetGuardian(int idx, int key, bool network);
    static bool CheckGuardian(int key) { return GetGuardian() == key; }

    // Artifact loadouts. Setting a slot always sends it.
    static int GetArtifactSlot(int tab, int num);
    static void SetArtifactSlot(int tab, int num, int artifactIndex);
    /// The first empty slot, or -1.
    static int GetArtifactEmpty(int tab);
    static bool GetArtifactEquip(int tab, int artifactIndex);
    static std::vector<int> GetArtifactSlotList(int tab);
    /// Sums the active loadout by stat; call it after changing a slot or the loadout. The sums are in `Stat` order.
    static void SetArtifactStat();
    static double GetArtifactStatValue(Stat stat);
    static int GetArtifactStatCnt();
    static Stat GetArtifactStatType(int num);

    // Zodiac slots: three of attack, then three of health. Setting a slot always sends it.
    static int GetZodiacSlot(int slotNum);
    static void SetZodiacSlot(int slotNum, int id);
    static bool CheckZodiacEquip(int id);
    /// Sums the grade bonuses of the equipped pieces by stat; call it after changing a slot or an equipped piece.
    static void SetZodiacGradeStat();
    static double GetZodiacGradeStatValue(Stat stat);
    static int GetZodiacGradeStatCnt();
    static Stat GetZodiacGradeStatType(int num);
    static double GetZodiacSlotStat(int slot);
    static double GetZodiacAtkStat();
    static double GetZodiacHpStat();

    // Attendance: the next day of the cycle, and the special days received
    static int GetAttendance() { return _Record._Attendance; }
    static void SetAttendance(int data) { _Record._Attendance = data; }
    static void AddAttendance();
    static int GetSpecialAttendance() { return _Record._SpecialAttendance; }
    static void SetSpecialAttendance(int data) { _Record._SpecialAttendance = data; }
    static void AddSpecialAttendance();

    /// The time from which offline rewards count. Sending it also moves the reminder to fetch them.
    static double GetOffline() { return _Record._Offline; }
    static void SetOffline(double data, bool network);
    /// 0 before any purchase, 1 after the first, 2 once its bonus has been received.
    static int GetFirstPurchase() { return _Record._FirstPurchase; }
    static void SetFirstPurchase(int data, bool network);

    // The guide quest
    static int GetGuideLV() { return _Record._GuideLV; }
    /// The progress of the current task, as it is shown.
    static std::int64_t GetGuideValue();
    static void SetGuide(int lv, std::int64_t value);
    /// Reports an action, which counts if it is the current task's.
    static void CheckGuide(Stat target, std::int64_t value);
    static void AddGuideValue(std::int64_t value);
    static void AddGuideLV(int lv);

    // Blocked chat players, in the order in which they were blocked
    static void SetBlock(const std::string& idx, const std::string& name, bool network);
    static void ResetBlock(int num);
    static int CntBlock();
    static bool CheckBlock(const std::string& idx);
    static const std::string& GetBlockIDX(int num);
    static const std::string& GetBlockName(int num);

    // Tutorials. The server keeps only their names, so a loaded one is at step 0.
    static bool CheckTuto(const std::string& name);
    /// The step, or -1.
    static int GetTuto(const std::string& name);
    static void AddTuto(const std::string& name, int step);
    /// Moves a known tutorial one step on.
    static void SetTuto(const std::string& name);
    /// Tells the server that this tutorial has been seen.
    static void UpdateTuto(const std::string& name);

    /// Whether the mailbox holds mail.
    static bool GetMailRedDot() { return _Record._MailRedDot; }
    static void SetMailRedDot(bool check) { _Record._MailRedDot = check; }

private:
    static inline PlayerRecord _Record;
};

} // namespace wl
