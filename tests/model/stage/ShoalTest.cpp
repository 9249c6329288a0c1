#include "model/stage/Shoal.h"

#include <gtest/gtest.h>

#include <random>

namespace wl {
namespace {

using Shoal::Gap;

/// Whether two drawings keep apart: `Gap` side by side, or half that one above the other.
bool KeepApart(const Rect& a, const Rect& b)
{
    const bool side = a._Max.x + Gap <= b._Min.x || b._Max.x + Gap <= a._Min.x;
    const bool above = a._Max.y + Gap / 2 <= b._Min.y || b._Max.y + Gap / 2 <= a._Min.y;
    return side || above;
}

/// The box of each member of a school about its middle.
std::vector<Rect> Boxes(const std::vector<Shoal::Member>& school, Vec2 extent)
{
    std::vector<Rect> boxes;
    boxes.reserve(school.size());
    for (const Shoal::Member& member : school)
        boxes.push_back(Rect::Around(member._Place, extent * member._Size));
    return boxes;
}

Rect Bounds(std::span<const Rect> boxes)
{
    Rect bounds = boxes.front();
    for (const Rect& box : boxes)
        bounds = bounds.Union(box);
    return bounds;
}

TEST(ShoalTest, FormationsKeepApartInsideTheirRoomAndDiffer)
{
    const Vec2 extent{61, 42}, room{400, 115};
    for (int members = 1; members <= 7; ++members) {
        std::vector<float> widths, sizes;
        for (uint64_t look = 0; look < 60; ++look) {
            const float heading = look % 2 == 0 ? -1.0f : 1.0f;
            const std::vector<Shoal::Member> school = Shoal::Formation(members, extent, heading, room, look);
            ASSERT_EQ(std::ssize(school), members);
            const std::vector<Rect> boxes = Boxes(school, extent);
            for (int a = 0; a < members; ++a)
                for (int b = a + 1; b < members; ++b)
                    ASSERT_TRUE(KeepApart(boxes[a], boxes[b]))
                        << members << " members, look " << look << ", " << a << " and " << b;
            // About its middle, inside its room, and the first leads the way.
            const Rect bounds = Bounds(boxes);
            EXPECT_NEAR(bounds.Centre().x, 0, 0.01f);
            EXPECT_NEAR(bounds.Centre().y, 0, 0.01f);
            EXPECT_LE(bounds.Height(), room.y + 0.01f) << members << " members, look " << look;
            EXPECT_LE(bounds.Width(), room.x + 0.01f) << members << " members, look " << look;
            for (const Shoal::Member& member : school)
                EXPECT_GE(school.front()._Place.x * heading, member._Place.x * heading);
            widths.push_back(std::round(bounds.Width()));
            for (const Shoal::Member& member : school)
                sizes.push_back(member._Size);
        }
        // Schools of one count are not all one shape, nor their members all one size.
        std::ranges::sort(widths);
        std::ranges::sort(sizes);
        if (members > 1) {
            EXPECT_GT(std::ranges::unique(widths).begin() - widths.begin(), 10) << members << " members";
            EXPECT_LT(sizes.front() + 0.1f, sizes.back()) << members << " members";
        }
    }
}

TEST(ShoalTest, OverlapSeconds)
{
    const Rect box = Rect::Around({0, 0}, {60, 40});
    const auto at = [&](float x, float y) { return Rect{box._Min + Vec2{x, y}, box._Max + Vec2{x, y}}; };
    const struct {
        const char* _What;
        Shoal::Mover _A, _B;
        float _Seconds;
    } cases[] = {
        {"side by side at one speed", {at(0, 0), 10, 20}, {at(80, 0), 10, 20}, 0},
        {"on one another at one speed", {at(0, 0), 10, 20}, {at(40, 0), 10, 20}, 10},
        {"less than the gap apart", {at(0, 0), 10, 20}, {at(70, 0), 10, 20}, 10},
        {"one above the other", {at(0, 0), 10, 20}, {at(0, 50), -10, 20}, 0},
        {"catching up", {at(0, 0), 20, 20}, {at(150, 0), 10, 20}, 2.6f},
        {"passing the other way", {at(0, 0), 20, 10}, {at(300, 0), -20, 10}, 3.8f},
        {"the slower gone before it is caught", {at(0, 0), 20, 20}, {at(200, 0), 10, 5}, 0},
        {"past a still one", {at(-200, 0), 20, 20}, {at(0, 0), 0, 20}, 3.8f},
    };
    for (const auto& test : cases) {
        EXPECT_NEAR(Shoal::OverlapSeconds(test._A, test._B, 10), test._Seconds, 0.01f) << test._What;
        EXPECT_NEAR(Shoal::OverlapSeconds(test._B, test._A, 10), test._Seconds, 0.01f) << test._What << ", turned";
    }
}

TEST(ShoalTest, ASchoolSwimsWhereItIsWantedUnlessThatIsTaken)
{
    const std::vector<Rect> school{Rect::Around({-50, 20}, {100, 50}), Rect::Around({60, -25}, {90, 40})};
    // Alone, it swims at the height wanted, with its members inside the water.
    EXPECT_FLOAT_EQ(Shoal::ChooseHeight(school, 250, -30, 15, -150, -300, -60, 0, {})._Height, -150);
    EXPECT_FLOAT_EQ(Shoal::ChooseHeight(school, 250, -30, 15, -290, -300, -60, 0, {})._Height, -255);
    EXPECT_FLOAT_EQ(Shoal::ChooseHeight(school, 250, -30, 15, 0, -300, -60, 0, {})._Height, -105);
    // Where it has not the room, it keeps the middle.
    EXPECT_FLOAT_EQ(Shoal::ChooseHeight(school, 250, -30, 15, 0, -100, -60, 0, {})._Height, -80);
    // It leaves room for another of 100 above or below it, where the water is that deep.
    EXPECT_FLOAT_EQ(Shoal::ChooseHeight(school, 250, -30, 15, -170, -300, -60, 100, {})._Height, -155);
    EXPECT_FLOAT_EQ(Shoal::ChooseHeight(school, 250, -30, 15, -195, -300, -60, 100, {})._Height, -205);
    EXPECT_FLOAT_EQ(Shoal::ChooseHeight(school, 250, -30, 15, -180, -300, -60, 200, {})._Height, -180);
    // A school that set off just before from the same side keeps its height, and a fish on the line keeps another.
    const Shoal::Mover ahead{Rect::Around({200, -105}, {200, 90}), -30, 14};
    const Shoal::Mover hooked{Rect::Around({120, -250}, {180, 120}), 0, 15, 6};
    const float height =
        Shoal::ChooseHeight(school, 250, -40, 15, -110, -420, -60, 0, std::vector{ahead, hooked})._Height;
    for (const Rect& member : school) {
        const Rect box{member._Min + Vec2{250, height}, member._Max + Vec2{250, height}};
        EXPECT_FLOAT_EQ(Shoal::OverlapSeconds({box, -40, 15}, ahead, 15), 0);
        EXPECT_FLOAT_EQ(Shoal::OverlapSeconds({box, -40, 15}, hooked, 15), 0);
    }
}

/// Where the hooked fish leaves only a strip of water above it, a school takes the strip in single file, at its own
/// size where that fits and farther off where it does not; in open water it keeps its own shape.
TEST(ShoalTest, ASchoolTakesTheStripThatTheHookedFishLeaves)
{
    const Vec2 extent{60, 40}, room{400, 115};
    const Shoal::Crossing crossing{264, -35, 15, -150};
    const struct {
        float _HookedTop, _Size;
    } cases[] = {{-125, 0.9f}, {-112, 0.6f}};
    for (const auto& test : cases) {
        const std::vector<Shoal::Mover> hooked{{{{70, -295}, {290, test._HookedTop}}, 0, 15, 6}};
        for (uint64_t look = 0; look < 10; ++look) {
            const Shoal::Laid laid =
                Shoal::Lay(6, extent, 0.9f, 0.6f, room, look, crossing, {-310, -64, room.y + Gap / 2, hooked});
            EXPECT_FLOAT_EQ(laid._Course._Overlap, 0) << test._HookedTop << ", look " << look;
            EXPECT_FLOAT_EQ(laid._Size, test._Size) << test._HookedTop << ", look " << look;
            for (const Shoal::Member& member : laid._Members) {
                const Rect box = Rect::Around(member._Place + Vec2{crossing._X, laid._Course._Height},
                                              extent * laid._Size * member._Size);
                EXPECT_GE(box._Min.y, test._HookedTop + Gap / 2);
                EXPECT_LE(box._Max.y, -64);
            }
        }
    }
    const Shoal::Laid open = Shoal::Lay(6, extent, 0.9f, 0.6f, room, 1, crossing, {-310, -64, 0, {}});
    EXPECT_FLOAT_EQ(open._Size, 0.9f);
    EXPECT_FLOAT_EQ(open._Course._Height, -150);
}

/// Where fish that set off just before fill the water at every height, a lone fish sent after them at their speed
/// sets off behind them, and never swims through one; in open water it sets off where it was sent.
TEST(ShoalTest, AFishSentIntoFullWaterFallsInBehind)
{
    const Vec2 extent{60, 40}, room{400, 115};
    const Shoal::Crossing crossing{264, -40, 15, -150};
    std::vector<Shoal::Mover> ahead;
    for (float top = -64; top > -310; top -= 50)
        ahead.push_back({{{220 - (top + 64) / 4, top - 44}, {300 - (top + 64) / 4, top}}, -40, 14});
    const Shoal::Water water{-310, -64, 0, ahead};
    for (uint64_t look = 0; look < 4; ++look) {
        const Shoal::Laid laid = Shoal::Lay(1, extent, 1, 0.6f, room, look, crossing, water);
        EXPECT_FLOAT_EQ(laid._Course._Overlap, 0) << "look " << look;
        EXPECT_GT(laid._Lag, 0) << "look " << look;
        EXPECT_LE(laid._Lag, Shoal::LongestLag) << "look " << look;
        const Rect box = Rect::Around(laid._Members[0]._Place + Vec2{crossing._X + laid._Lag, laid._Course._Height},
                                      extent * laid._Size * laid._Members[0]._Size);
        for (const Shoal::Mover& other : ahead)
            EXPECT_FLOAT_EQ(Shoal::OverlapSeconds({box, crossing._Speed, crossing._Seconds}, other, 15), 0);
    }
    EXPECT_FLOAT_EQ(Shoal::Lay(1, extent, 1, 0.6f, room, 0, crossing, {-310, -64, 0, {}})._Lag, 0);
}

/// Schools of every shape and depth set off as the spawner sends them, two at a time; over many frames no two fish of
/// different schools come close, while they cross.
TEST(ShoalTest, SchoolsNeverPackWhileTheyCross)
{
    const Vec2 extent{67, 48};
    constexpr float Lowest = -310, Highest = -64, Frame = 1 / 30.0f;
    struct Swimmer {
        Rect _Box;
        float _Speed, _Seconds;
        int _School;
    };
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 dice(seed);
        std::vector<Swimmer> swimmers;
        int schools = 0;
        float nextSpawn = 0;
        for (float time = 0; time < 300; time += Frame) {
            std::erase_if(swimmers, [](const Swimmer& fish) { return fish._Seconds <= 0; });
            std::vector<int> live;
            for (const Swimmer& fish : swimmers)
                if (std::ranges::find(live, fish._School) == live.end())
                    live.push_back(fish._School);
            if (time >= nextSpawn && live.size() < 2) {
                const float heading = std::uniform_int_distribution(0, 1)(dice) ? 1.0f : -1.0f;
                const float seconds = static_cast<float>(std::uniform_int_distribution(10, 20)(dice));
                const int members = std::uniform_int_distribution(5, 7)(dice);
                const float wanted = std::uniform_real_distribution(Lowest, Highest)(dice);
                const float size = std::uniform_real_distribution(0.62f, 0.96f)(dice);
                const Vec2 room{400, (Highest - Lowest - Gap) / 2};
                const std::vector<Shoal::Member> school =
                    Shoal::Formation(members, extent * size, heading, room, dice());
                const std::vector<Rect> boxes = Boxes(school, extent * size);
                std::vector<Shoal::Mover> others;
                others.reserve(swimmers.size());
                for (const Swimmer& fish : swimmers)
                    others.push_back({fish._Box, fish._Speed, fish._Seconds});
                const float x = -heading * 264, speed = heading * 528 / seconds;
                const float height =
                    Shoal::ChooseHeight(boxes, x, speed, seconds, wanted, Lowest, Highest, room.y + Gap / 2, others)
                        ._Height;
                for (const Rect& box : boxes)
                    swimmers.push_back(
                        {{box._Min + Vec2{x, height}, box._Max + Vec2{x, height}}, speed, seconds, schools});
                ++schools;
                nextSpawn = time + std::uniform_real_distribution(0.5f, 1.0f)(dice);
            }
            for (size_t a = 0; a < swimmers.size(); ++a)
                for (size_t b = a + 1; b < swimmers.size(); ++b)
                    if (swimmers[a]._School != swimmers[b]._School) {
                        ASSERT_TRUE(KeepApart(swimmers[a]._Box, swimmers[b]._Box))
                            << "seed " << seed << ", schools " << swimmers[a]._School << " and " << swimmers[b]._School
                            << " at " << time << " s";
                    }
            for (Swimmer& fish : swimmers) {
                fish._Box = {fish._Box._Min + Vec2{fish._Speed * Frame, 0},
                             fish._Box._Max + Vec2{fish._Speed * Frame, 0}};
                fish._Seconds -= Frame;
            }
        }
        EXPECT_GT(schools, 20) << "seed " << seed;
    }
}

} // namespace
} // namespace wl
