// Whether a button of the stage screen or the top bar leads to something that can be claimed or upgraded.
#pragma once

namespace wl {

struct Badges {
    static bool Grow();
    /// It has the treasures look at their materials first.
    static bool Bag();
    static bool Friend();
    static bool Explore();
    static bool Gacha();
    static bool Shop();
    static bool AdBuff();
    static bool WorldMap();
    static bool Missions();
    static bool CollectBook();

    /// A rank of the last fishing-battle season waits to be paid.
    static bool SeasonRank();
    /// One colleague can be rescued, raised or transcended, or has its free ability roll.
    static bool Colleague(int colleague);
    static bool AbilityRoll(int colleague);
};

} // namespace wl
