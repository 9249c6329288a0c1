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

TEST(ShoalTest, FormationKeepsEveryMemberApart)
{
    const Vec2 extent{61, 42};
    for (int members = 1; members <= 7; ++members) {
        for (const float heading : {-1.0f, 1.0f}) {
            const std::vector<Vec2> places = Shoal::Formation(members, extent, heading);
            ASSERT_EQ(std::ssize(places), members);
            for (int a = 0; a < members; ++a)
                for (int b = a + 1; b < members; ++b)
                    EXPECT_TRUE(KeepApart(Rect::Around(places[a], extent), Rect::Around(places[b], extent)))
                        << members << " members, " << a << " and " << b;
            // The first leads the way; the school is centred on its middle.
            if (members > 1) {
                EXPECT_GT(places.front().x * heading, places.back().x * heading);
            }
            EXPECT_NEAR(places.front().x, -places.back().x, 0.01f);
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

TEST(ShoalTest, ASchoolTakesAFreeLaneAndKeepsClearOfTheHookedFish)
{
    const Rect box = Rect::Around({0, 0}, {200, 90});
    // Alone, it takes the lane nearest to where it was asked to swim; the water holds two.
    EXPECT_FLOAT_EQ(Shoal::ChooseHeight(box, 250, -30, 15, -150, -300, -60, {}), -105);
    EXPECT_FLOAT_EQ(Shoal::ChooseHeight(box, 250, -30, 15, -240, -300, -60, {}), -255);
    EXPECT_FLOAT_EQ(Shoal::ChooseHeight(box, 250, -30, 15, 0, -300, -60, {}), -105);
    // Where it has not the room, it keeps the middle.
    EXPECT_FLOAT_EQ(Shoal::ChooseHeight(box, 250, -30, 15, 0, -100, -60, {}), -80);
    // A school that set off just before from the same side keeps its lane, and a fish on the line keeps another.
    const Shoal::Mover ahead{Rect::Around({200, -105}, {200, 90}), -30, 14};
    const Shoal::Mover hooked{Rect::Around({120, -200}, {180, 120}), 0, 15, 6};
    const float height = Shoal::ChooseHeight(box, 250, -40, 15, -110, -420, -60, std::vector{ahead, hooked});
    const Rect school{box._Min + Vec2{250, height}, box._Max + Vec2{250, height}};
    EXPECT_FLOAT_EQ(Shoal::OverlapSeconds({school, -40, 15}, ahead, 15), 0);
    EXPECT_FLOAT_EQ(Shoal::OverlapSeconds({school, -40, 15}, hooked, 15), 0);
}

/// Schools set off as the spawner sends them, as many at a time as the water has lanes for; over many frames no
/// two fish of different schools come close, while they cross.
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
                const std::vector<Vec2> places = Shoal::Formation(members, extent, heading);
                Rect box = Rect::Around(places.front(), extent);
                for (Vec2 place : places)
                    box = box.Union(Rect::Around(place, extent));
                std::vector<Shoal::Mover> others;
                others.reserve(swimmers.size());
                for (const Swimmer& fish : swimmers)
                    others.push_back({fish._Box, fish._Speed, fish._Seconds});
                const float x = -heading * 264, speed = heading * 528 / seconds;
                const float height = Shoal::ChooseHeight(box, x, speed, seconds, wanted, Lowest, Highest, others);
                for (Vec2 place : places)
                    swimmers.push_back({Rect::Around(place + Vec2{x, height}, extent), speed, seconds, schools});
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
