/*
 * Checks the motion of stars on their orbits, the gauge filled by stirring and the pieces in the
 * pot. Orbits and the pot are stepped over many frames, since their faults would show in the sum
 * of small moves.
 */
#include "model/stage/Orbit.h"
#include "model/stage/StarPot.h"
#include "model/stage/StirGauge.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(OrbitTest, TheEllipsePassesThroughThePlacedPosition)
{
    // Both are 250 from the centre.
    EXPECT_NEAR(Distance(Orbit({150, -200}).HalfAxes(), {300, 230.94f}), 0, 0.01);
    // The placed point lies on this ellipse: (200 / 312.5)² + (150 / 195.22)² = 0.41 + 0.59 = 1.
    EXPECT_NEAR(Distance(Orbit({-200, 150}).HalfAxes(), {312.5f, 195.22f}), 0, 0.01);
    EXPECT_EQ(Orbit({-400, 0}).HalfAxes(), Vec2(400, 400));
}

TEST(OrbitTest, EveryStarGoesRoundClockwise)
{
    // Includes points on or almost on an axis and the centre itself, where a star must still get
    // moving.
    for (const Vec2 placed : {Vec2(150, -200), {749, 349}, {749, 1.5f}, {300, 0}, {-300, 1e-5f}, {0, 300}, {0, 0}}) {
        const Orbit orbit(placed);
        Vec2 position = orbit.Step(placed);
        double turned = 0;
        for (int frame = 0; frame < 40000; ++frame) {
            const Vec2 next = orbit.Step(position);
            // Adds the signed angle between two positions; clockwise is negative, and summing
            // avoids a jump at half a turn.
            turned += std::atan2(position.x * next.y - position.y * next.x, Dot(position, next));
            position = next;
        }
        EXPECT_LT(turned, -2 * Pi) << placed.x << ", " << placed.y;
    }
}

TEST(StirGaugeTest, OnlyFastStrokesThatHaveSweptWideCount)
{
    StirGauge gauge;
    gauge.Check({300, 299}, 500);
    // The sweep is now 300 both ways, but a speed of 30 is still too slow; 31 counts.
    gauge.Check({0, -1}, 30);
    EXPECT_EQ(gauge.GetValue(), 0);
    gauge.Check({0, 0}, 31);
    gauge.CheckReset();
    gauge.Check({0, 0}, 31);
    gauge.Drain();
    EXPECT_FLOAT_EQ(gauge.GetValue(), 0.0095f);
}

TEST(StarPotTest, AFullPotSettlesAgainAfterAViolentStir)
{
    constexpr float Frame = 1.0f / 60;
    StarPot pot;
    for (int piece = 0; piece < 140; ++piece) {
        pot.Drop(19);
        for (int frame = 0; frame < 3; ++frame)
            pot.Step(Frame);
    }
    pot.Hold({0, 0});
    for (int frame = 0; frame < 60; ++frame) {
        pot.DragItem(Rotated({600, 0}, float(frame) * 40), 1);
        pot.Step(Frame);
    }
    pot.Release();
    for (int frame = 0; frame < 300; ++frame)
        pot.Step(Frame);

    // A copy, because the next step moves the pieces it is compared with.
    const std::vector<StarPot::Piece> before = pot.GetPieces();
    pot.Step(Frame);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_LE(Length(before[i]._Position), StarPot::Radius + 0.01f);
        EXPECT_LT(Distance(before[i]._Position, pot.GetPieces()[i]._Position), 1);
    }
}

} // namespace
} // namespace wl
