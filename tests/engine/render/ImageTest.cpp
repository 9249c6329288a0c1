/*
 * Checks pixel comparison, shrinking by averaging, the trimming of clear corners and PNG round
 * trips on small images built in memory. CountDiffering, which the first test pins down, then
 * serves as the equality check in the shrinking and PNG tests.
 */
#include "engine/render/Image.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wl {
namespace {

TEST(ImageTest, CountsOnlyThePixelsOffByMoreThanTheTolerance)
{
    const Image grey(4, 2, {100, 100, 100, 255});
    struct Case {
        Pixel _Changed;
        int _Differing;
    };
    // A channel that is off by exactly 10 still matches and one off by 11 does not; alpha counts
    // like the colours.
    for (const Case& c : {Case{{100, 100, 100, 255}, 0},
                          {{110, 90, 100, 255}, 0},
                          {{100, 100, 111, 255}, 1},
                          {{100, 89, 100, 255}, 1},
                          {{100, 100, 100, 0}, 1}}) {
        Image changed = grey;
        changed.At(3, 1) = c._Changed;
        EXPECT_EQ(changed.CountDiffering(grey, 10), c._Differing) << int(c._Changed.b);
    }
    // Images of unequal shape differ in as many pixels as the larger has: 8 against 2 by 4,
    // although the colours agree, and 12 against 4 by 3.
    EXPECT_EQ(grey.CountDiffering(Image(2, 4, {100, 100, 100, 255}), 10), 8);
    EXPECT_EQ(grey.CountDiffering(Image(4, 3), 10), 12);
}

TEST(ImageTest, ShrinksToTheMeanOfWhatEachPixelCoversAndClearBeyondTheEdge)
{
    Image ramp(3, 1);
    for (int x = 0; x < 3; ++x)
        ramp.At(x, 0) = {std::uint8_t(90 * x), 0, 0, 255};
    // Each new pixel covers one and a half of the old 0, 90 and 180: (0 + 45) / 1.5 = 30 and (45 +
    // 180) / 1.5 = 150.
    const Image shrunk = ramp.Shrunk({{0, 0}, {3, 1}}, 2, 1);
    EXPECT_EQ(shrunk.CountDiffering(Image(2, 1, {30, 0, 0, 255}), 0), 1);
    EXPECT_EQ(shrunk._Pixels[1].r, 150);

    // A pixel of clear on the left.
    const Image widened = ramp.Shrunk({{-1, 0}, {3, 1}}, 2, 1);
    // Four columns go into two: the left averages clear with opaque black, so its alpha is 127.5,
    // rounded to 128, and the right averages 90 and 180.
    EXPECT_EQ(widened._Pixels[0].r, 0);
    EXPECT_EQ(widened._Pixels[0].a, 128);
    EXPECT_EQ(widened._Pixels[1].r, 135);
}

TEST(ImageTest, CutsOffOnlyClearCornersAndKeepsAPixelRoundWhatShows)
{
    struct Case {
        std::string_view _Name;
        std::function<bool(float, float)> _Shows; ///< Of a point in fractions from the centre, -1 to 1.
        float _MostKept;
    };
    for (const Case& c : {Case{"a disc", [](float x, float y) { return x * x + y * y < 1; }, 0.9f},
                          {"narrowing upward", [](float x, float y) { return std::abs(x) < 0.7f - 0.3f * y; }, 0.85f},
                          {"a corner alone", [](float x, float y) { return x > 0.9f && y > 0.9f; }, 0.2f},
                          {"full", [](float, float) { return true; }, 1}}) {
        SCOPED_TRACE(c._Name);
        constexpr int Size = 60;
        Image image(Size, Size);
        // Samples pixel centres, so 0 to 59 run from about -0.98 to 0.98; y is negated below
        // because rows count downward.
        const auto fraction = [](int i) { return (float(i) + 0.5f) / Size * 2 - 1; };
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                image.At(x, y) = c._Shows(fraction(x), -fraction(y)) ? Pixel{255, 255, 255, 255} : Pixel{};
        const auto [cuts, kept] = image.ClearCorners();
        EXPECT_LE(kept, c._MostKept);
        EXPECT_GT(kept, 0);
        // Every pixel that shows, and the one beside it that smoothing draws from, lies within every cut.
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                if (image.At(x, y).a == 0)
                    continue;
                for (const EdgeCut& cut : cuts) {
                    for (const Vec2 corner : {Vec2(-1, -1), Vec2(2, -1), Vec2(2, 2), Vec2(-1, 2)}) {
                        // Cuts are in fractions of the image with y upward from the bottom, so row
                        // y has its top edge at Size - y. The corners reach one pixel beyond the
                        // pixel's own square.
                        const Vec2 point = Vec2(float(x) + corner.x, float(Size - y) - corner.y) / float(Size);
                        EXPECT_GE(Dot(point - cut._Point, cut._Inward), -1e-4f) << x << ", " << y;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(Image(8, 8).ClearCorners().first.empty());
}

TEST(ImageTest, KeepsItsPixelsThroughAPng)
{
    const TempFolder folder;
    Image image(3, 2, {12, 34, 56, 255});
    image.At(2, 1) = {250, 0, 128, 255};
    image.SavePng(folder / "picture.png");
    const Image loaded = Image::LoadPng(folder / "picture.png");
    EXPECT_EQ(loaded._Width, 3);
    EXPECT_EQ(loaded._Height, 2);
    EXPECT_EQ(loaded.CountDiffering(image, 0), 0);
    EXPECT_THROW(Image::LoadPng(folder / "missing.png"), Error);
}

} // namespace
} // namespace wl
