// How a colleague is won and grows: its rescue, its levels, its potential and its transcendence. Whatever refuses the
// player says why in a toast.
#pragma once

namespace wl {

class ColleagueGrowth {
public:
    /// So much of the common colleague material, and so many of the colleague's own stones.
    struct Price {
        double _Material = 0;
        double _Stones = 0;
    };

    /// It is not recruited yet, and the player has come far enough to try.
    static bool IsRescueOpen(int key);
    /// Makes its rescue the next scene change's destination, if that is open.
    static bool PrepareRescue(int key);
    /// A quest can open the screens of a colleague who has not joined yet, so every rule on one asks this first.
    static bool CheckRecruited(int key);

    static bool IsMaxLevel(int key);
    static Price GetLevelUpPrice(int key);
    static bool CanPay(int key, Price price);
    static bool LevelUp(int key);

    static bool IsLastTranscendence(int key);
    /// How much of the potential for the next transcendence it has, from 0 to 1.
    static float GetPotentialShare(int key);
    /// The missing share of the full price, fractions and all.
    static Price GetFillPrice(int key);
    static bool CheckFill(int key);
    /// Checks again, since catches add potential while the player makes up their mind.
    static bool Fill(int key);
    /// Makes the rescue that transcends it the next scene change's destination.
    static bool PrepareTranscendence(int key);

private:
    static bool CheckCanTranscend(int key);
    static bool CheckPrice(int key, Price price);
    static void Pay(int key, Price price);
};

} // namespace wl
