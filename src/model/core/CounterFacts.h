/// What the game knows of each counter that the achievements, missions, events and the guide measure, written once:
/// how its value is had, who hears of it, and where its quest takes the player. Every other list of counters is read
/// from here.
#pragma once

#include "base/Enum.h"
#include "model/core/Stat.h"

#include <optional>
#include <string_view>

namespace wl {

/// Where the guide's quest on a counter takes the player.
WL_ENUM(QuestPlace, None, Grow, GrowLevel, Tiers, CatSkills, Bag, BagFishingRod, BagArtifact, BagTreasure, BagZodiac,
        Friends, SkillSlots, Abilities, Guardians, Explore, Lake, Planet, Hunt, Collect, Sanctuary, Battle, Mine, Gacha,
        CollectBook, Attendance, StageClearNote, StarMakeNote, AdNote);

class CounterFacts {
public:
    /// Those who measure a counter. A stored counter tells the achievements and the guide whenever it is added to.
    enum Hearer : unsigned { Missions = 1, Events = 2, Guide = 4, Achievements = 8 };

    /// Whether the counter is kept in the player's row of counters.
    static bool IsStored(Stat counter) { return counter < Stat::Length; }
    /// Whether it is stored or derived, and so has a value whatever the player has just done.
    static bool HasValue(Stat counter);
    /// The value of a counter that is derived from the tables of its owners; none for any other.
    static std::optional<int> Derive(Stat counter);
    static bool IsHeardBy(Stat counter, Hearer hearer);
    static QuestPlace GetQuestPlace(Stat counter);

    /// The player has done this `count` times: the missions hear of it, then the events (also under `eventSub`, where
    /// there is one), then the guide, each if it measures it.
    static void Report(Stat action, double count, std::string_view eventSub = {});
    /// A derived counter has moved: the achievements look again, if they measure it.
    static void Moved(Stat counter);
};

} // namespace wl
