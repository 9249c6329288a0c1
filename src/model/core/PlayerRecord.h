/*
 * Holds the player's state as plain fields with a new account's values as defaults, so assigning a
 * default record resets it. Slots are reached through accessors that all go through `At`, which
 * turns a bad position into an error naming what was asked for. The sums by stat are derived from
 * the slots and have to be computed again when those change.
 */
#pragma once

#include "base/Log.h"
#include "model/core/Stat.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace wl {

/// The data behind `Player`, which documents it. A default one is a new account's, so a reset cannot miss a field.
struct PlayerRecord {
    static constexpr int SkillPresetCnt = 4;
    // The skill bar joins these 8 slots and the 2 of the cat, so its timers have 10 entries.
    static constexpr int SkillSlotCnt = 8;
    static constexpr int CatSkillSlotCnt = 2;
    static constexpr int GuardianSlotCnt = 20;
    static constexpr int ArtifactTabCnt = 3;
    static constexpr int ArtifactSlotCnt = 6;
    static constexpr int ZodiacSlotCnt = 6;

    struct Blocked {
        std::string _IDX;
        std::string _Name;
    };

    /// The entry at a position, or an error that says what was asked for.
    template <class Entries>
    static auto& At(Entries& entries, int position, std::string_view what)
    {
        // `std::ssize` is signed, so the comparison with an `int` holds for negative positions
        // too. Position 6 of 6 entries throws; 5 is the last.
        if (position < 0 || position >= std::ssize(entries))
            throw Error("the player has no {} {}", what, position);
        // Returns a reference into the container, so the accessors below can be assigned through.
        // One into a vector ends when the vector grows or shrinks.
        return *std::next(entries.begin(), position);
    }

    // The preset is checked first, then the slot within it, so the error names the one that is
    // wrong.
    int& Skill(int preset, int num) { return At(At(_Skill, preset, "skill preset"), num, "skill slot"); }
    int& CatSkill(int num) { return At(_CatSkill, num, "cat skill slot"); }
    int& CatSkillExtend(int num) { return At(_CatSkillExtend, num, "cat skill slot"); }
    // Positions 0 to 7 are the preset's slots, and 8 and 9 the cat's.
    double& SkillCool(int num) { return At(_SkillCool, num, "skill bar slot"); }
    double& SkillTime(int num) { return At(_SkillTime, num, "skill bar slot"); }
    int& Guardian(int idx) { return At(_Guardian, idx, "guardian slot"); }
    auto& ArtifactLoadout(int tab) { return At(_ArtifactSlot, tab, "artifact loadout"); }
    int& ArtifactSlot(int tab, int num) { return At(ArtifactLoadout(tab), num, "artifact slot"); }
    int& ZodiacSlot(int num) { return At(_ZodiacSlot, num, "zodiac slot"); }

    std::string _IDX;
    std::string _Token;
    std::string _Name;

    int _Skin = 0;
    int _FishingRod = 0;
    int _FishingRodSkin = 0;
    int _ArtifactTab = 0;
    int _Tier = 0;
    int _Profile = 0;
    int _SkillPreset = 0;
    int _PromotionPreset = 0;

    int _ChapterNow = 0;
    int _StageNow = 0;
    int _Stage = 0;
    int _Least = 0;
    // Previous and next places are not among the server's columns and start afresh with a new
    // record.
    int _PrevChapter = 0;
    int _PrevStage = 0;
    int _NextChapter = 0;
    int _NextStage = 0;
    bool _NextAuto = true;

    int _StardustLake = 0;
    int _GoldMine = 0;
    int _MagicPlanet = 0;
    int _TreasureHunt = 0;
    int _ElementCollect = 0;
    double _Sanctuary = 0;
    int _BattleTouch = 0;
    int _BattleArrow = 0;
    int _BattleSlide = 0;
    int _BattleDraw = 0;
    int _BattleTouchPrevRank = 0;
    int _BattleArrowPrevRank = 0;
    int _BattleSlidePrevRank = 0;
    int _BattleDrawPrevRank = 0;
    int _BattleSeason = 0;
    int _BattleCount = 0;

    // The empty braces set every slot to 0, which stands for an empty slot.
    std::array<std::array<int, SkillSlotCnt>, SkillPresetCnt> _Skill{};
    std::array<int, CatSkillSlotCnt> _CatSkill{};
    std::array<int, CatSkillSlotCnt> _CatSkillExtend{};
    std::array<double, SkillSlotCnt + CatSkillSlotCnt> _SkillCool{};
    std::array<double, SkillSlotCnt + CatSkillSlotCnt> _SkillTime{};
    std::array<int, GuardianSlotCnt> _Guardian{};
    std::array<std::array<int, ArtifactSlotCnt>, ArtifactTabCnt> _ArtifactSlot{};
    // Derived from the active loadout. A map keeps it in `Stat` order, which gives its entries
    // stable positions for a lookup by number.
    std::map<Stat, double> _ArtifactSlotStat;
    std::array<int, ZodiacSlotCnt> _ZodiacSlot{};
    // Derived from the equipped zodiac pieces in the same way.
    std::map<Stat, double> _ZodiacGradeStat;

    int _Attendance = 0;
    int _SpecialAttendance = 0;
    double _Offline = 0;
    int _FirstPurchase = 0;
    int _GuideLV = 0;
    std::int64_t _GuideValue = 0;
    // A position in this list is the number by which `Player` reads or lifts a block.
    std::vector<Blocked> _Block;
    // The step reached, by tutorial name. A name that is absent has not begun.
    std::map<std::string, int> _Tuto;
    bool _MailRedDot = false;
};

} // namespace wl
