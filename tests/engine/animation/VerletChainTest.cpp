/*
 * Lets a chain of five points, 10 apart, settle for 500 steps of 0.02 s, then checks where it
 * hangs, stretches or rests.
 */
#include "engine/animation/VerletChain.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

constexpr VerletChain::Settings Settings{._SegmentCount = 5, ._SegmentLength = 10, ._Width = 2, ._Gravity = {0, -500}};

VerletChain Settled(std::optional<Vec2> end, std::span<const Rect> colliders = {})
{
    VerletChain chain(Settings, {0, 0});
    for (int step = 0; step < 500; ++step)
        chain.Step(0.02f, {0, 0}, end, colliders);
    return chain;
}

TEST(VerletChain, HangsAtItsLengthOrStretchesBetweenItsEnds)
{
    // Five points have four links between them: 4 * 10 = 40 down.
    EXPECT_NEAR(Settled({}).Segments().back()._Position.y, -40, 0.5);

    const VerletChain taut = Settled(Vec2(100, 0));
    EXPECT_EQ(taut.Segments().front()._Position, Vec2(0, 0));
    EXPECT_EQ(taut.Segments().back()._Position, Vec2(100, 0));
    EXPECT_NEAR(taut.Segments()[2]._Position.y, 0, 1);
}

TEST(VerletChain, RestsOnACollider)
{
    const Rect floor[] = {{{-100, -100}, {100, -35}}};
    // The floor's top is at -35, and half the chain's width of 2 is 1.
    EXPECT_EQ(Settled({}, floor).Segments().back()._Position.y, -34);
}

} // namespace
} // namespace wl
