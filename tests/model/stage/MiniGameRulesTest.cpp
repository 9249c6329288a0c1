/*
 * Checks the geometry of the mini games: reading a swipe, spreading tasks over a grid and testing
 * whether a stroke touches a point. The functions are called directly, without a fixture or
 * tables. Drawn points are random, so those tests check what must hold for any draw, partly over
 * many rounds.
 */
#include "model/stage/MiniGameRules.h"

#include "base/Log.h"

#include <gtest/gtest.h>

#include <set>

namespace wl::MiniGameRules {
namespace {

TEST(MiniGameRulesTest, ASwipeLongerThan150CountsAsTheNearestDirection)
{
    const Vec2 press{30, -40};
    // The offset (90, 120) is exactly 150 long, which is not enough.
    EXPECT_FALSE(ReadSwipe(press, press + Vec2(90, 120)));
    // Directions lie 45 degrees apart, so the border is at 22.5: -22 still reads as 0, while 23
    // reads as 45.
    const std::pair<float, int> angleAndWay[] = {{10, 0},    {-22, 0},   {-30, 315}, {23, 45},
                                                 {180, 180}, {200, 180}, {203, 225}, {270, 270}};
    for (const auto& [angle, way] : angleAndWay)
        EXPECT_EQ(ReadSwipe(press, press + Rotated({151, 0}, angle)), way) << angle;
}

TEST(MiniGameRulesTest, TasksNeverShareAPoint)
{
    std::set<std::pair<float, float>> points;
    // 49 points use up the whole grid, so the set's first and last entries are its corners and a
    // 50th point has no place.
    for (const Vec2 point : DrawPoints(DrawingGrid, 49))
        points.emplace(point.x, point.y);
    EXPECT_EQ(points.size(), 49u);
    EXPECT_EQ(*points.begin(), std::pair(-225.0f, -350.0f));
    EXPECT_EQ(*points.rbegin(), std::pair(255.0f, 130.0f));
    EXPECT_THROW(DrawPoints(DrawingGrid, 50), Error);
}

TEST(MiniGameRulesTest, TasksKeepApartWhereTheGridHasRoom)
{
    const auto closest = [](const std::vector<Vec2>& points) {
        // Starts above any distance on the grids, so that the first pair replaces it.
        float least = 1e9f;
        for (size_t a = 0; a < points.size(); ++a)
            for (size_t b = a + 1; b < points.size(); ++b)
                least = std::min(least, Distance(points[a], points[b]));
        return least;
    };
    for (int round = 0; round < 50; ++round) {
        EXPECT_GE(closest(DrawPoints(TimingGrid, 5, 135)), 135.0f);
        EXPECT_GE(closest(DrawPoints(DrawingGrid, 6, 160)), 160.0f);
    }
    // Nor on what is to be read: the lower left quarter of the drawing grid stays free.
    const Rect read[] = {{{-230, -355}, {20, -100}}};
    for (const Vec2 point : DrawPoints(DrawingGrid, 6, 160, read))
        EXPECT_FALSE(read[0].Contains(point)) << point.x << ", " << point.y;
    // Too many to keep apart: all are still given, each on a point of its own.
    std::set<std::pair<float, float>> crowded;
    for (const Vec2 point : DrawPoints(DrawingGrid, 49, 160))
        crowded.emplace(point.x, point.y);
    EXPECT_EQ(crowded.size(), 49u);
}

TEST(MiniGameRulesTest, AStrokePassesWhatLiesBetweenItsEnds)
{
    EXPECT_TRUE(Passes({0, 0}, {300, 0}, {150, 39}, 40));
    EXPECT_FALSE(Passes({0, 0}, {300, 0}, {150, 41}, 40));
    // The point lies on the same line but 41 beyond the end, so the distance is taken to the
    // stroke and not to the line through it.
    EXPECT_FALSE(Passes({0, 0}, {300, 0}, {341, 0}, 40));
    // A stroke without length works as a single point, here 25 away.
    EXPECT_TRUE(Passes({5, 5}, {5, 5}, {5, 30}, 40));
}

} // namespace
} // namespace wl::MiniGameRules
