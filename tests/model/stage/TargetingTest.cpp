/*
 * Checks which of seven fish a basic attack strikes, and in what order, for the target groups
 * tried. Choose loads a one-row skill table holding the group and count under test, then asks
 * Targeting for the indexes of the fish struck. One test compares exact orders, the other samples
 * the random group.
 */
#include "model/stage/Targeting.h"

#include "model/stage/Skill.h"
#include "tests/model/SmallGame.h"

#include <set>

namespace wl {
namespace {

class TargetingTest : public SmallGameTest {
protected:
    static std::vector<int> Choose(TargetGroup group, int count)
    {
        LoadTable<Skill>(
            fmt::format("1,9,n,t,d,,attack,Atk_dmg|0|100|1|0|0,0,1,0,4,{},{},0,,,,,0", static_cast<int>(group), count));
        // A fish here is its key, its HP and its largest HP. Keys "9" and "10" tell text order
        // from number order, and the three carp, alike in key and largest HP, show that ties keep
        // the list's order.
        return Targeting::Choose(Skill::BasicAttack, {{"pike", 5, 900},
                                                      {"9", 40, 40},
                                                      {"10", 30, 30},
                                                      {"carp", 1, 50},
                                                      {"carp", 50, 50},
                                                      {"carp", 20, 50},
                                                      {"eel", 60, 60}});
    }
};

TEST_F(TargetingTest, OrdersAndCuts)
{
    const struct {
        const char* _What;
        TargetGroup _Group;
        int _Count;
        std::vector<int> _Chosen;
    } cases[] = {
        {"by key, as text, and all of them", TargetGroup{}, 0, {2, 1, 3, 4, 5, 6, 0}},
        {"never more than six", TargetGroup{}, 10, {2, 1, 3, 4, 5, 6}},
        {"the weakest", TargetGroup::LowestHP, 3, {3, 0, 5}},
        {"the largest", TargetGroup::HighestMaxHP, 3, {0, 6, 3}},
        {"the smallest", TargetGroup::LowestMaxHP, 2, {2, 1}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Choose(row._Group, row._Count), row._Chosen) << row._What;
}

TEST_F(TargetingTest, ARandomOrderReachesEveryFish)
{
    std::set<int> struck;
    // With even draws, a given fish would stay unstruck through 200 uses with a chance of
    // (6/7)^200, about 4 in 10^14.
    for (int use = 0; use < 200; ++use)
        struck.insert(Choose(TargetGroup::Random, 1).at(0));
    EXPECT_EQ(struck, (std::set{0, 1, 2, 3, 4, 5, 6}));
}

} // namespace
} // namespace wl
