#include "model/stage/MiniGameRules.h"

#include "base/Log.h"

#include <gtest/gtest.h>

#include <set>

namespace wl::MiniGameRules {
namespace {

TEST(MiniGameRulesTest, ASwipeLongerThan150CountsAsTheNearestDirection)
{
    const Vec2 press{30, -40};
    EXPECT_FALSE(ReadSwipe(press, press + Vec2(90, 120)));
    const std::pair<float, int> angleAndWay[] = {{10, 0},    {-22, 0},   {-30, 315}, {23, 45},
                                                 {180, 180}, {200, 180}, {203, 225}, {270, 270}};
    for (const auto& [angle, way] : angleAndWay)
        EXPECT_EQ(ReadSwipe(press, press + Rotated({151, 0}, angle)), way) << angle;
}

TEST(MiniGameRulesTest, TasksNeverShareAPoint)
{
    std::set<std::pair<float, float>> points;
    for (const Vec2 point : DrawPoints(DrawingGrid, 49))
        points.emplace(point.x, point.y);
    EXPECT_EQ(points.size(), 49u);
    EXPECT_EQ(*points.begin(), std::pair(-225.0f, -350.0f));
    EXPECT_EQ(*points.rbegin(), std::pair(255.0f, 130.0f));
    EXPECT_THROW(DrawPoints(DrawingGrid, 50), Error);
}

TEST(MiniGameRulesTest, AStrokePassesWhatLiesBetweenItsEnds)
{
    EXPECT_TRUE(Passes({0, 0}, {300, 0}, {150, 39}, 40));
    EXPECT_FALSE(Passes({0, 0}, {300, 0}, {150, 41}, 40));
    EXPECT_FALSE(Passes({0, 0}, {300, 0}, {341, 0}, 40));
    EXPECT_TRUE(Passes({5, 5}, {5, 5}, {5, 30}, 40));
}

} // namespace
} // namespace wl::MiniGameRules
