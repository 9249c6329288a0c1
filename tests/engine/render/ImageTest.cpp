#include "engine/render/Image.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(ImageTest, CountsOnlyThePixelsOffByMoreThanTheTolerance)
{
    const Image grey(4, 2, {100, 100, 100, 255});
    struct Case {
        Pixel _Changed;
        int _Differing;
    };
    for (const Case& c : {Case{{100, 100, 100, 255}, 0},
                          {{110, 90, 100, 255}, 0},
                          {{100, 100, 111, 255}, 1},
                          {{100, 89, 100, 255}, 1},
                          {{100, 100, 100, 0}, 1}}) {
        Image changed = grey;
        changed.At(3, 1) = c._Changed;
        EXPECT_EQ(changed.CountDiffering(grey, 10), c._Differing) << int(c._Changed.b);
    }
    EXPECT_EQ(grey.CountDiffering(Image(2, 4, {100, 100, 100, 255}), 10), 8);
    EXPECT_EQ(grey.CountDiffering(Image(4, 3), 10), 12);
}

TEST(ImageTest, ShrinksToTheMeanOfWhatEachPixelCoversAndClearBeyondTheEdge)
{
    Image ramp(3, 1);
    for (int x = 0; x < 3; ++x)
        ramp.At(x, 0) = {std::uint8_t(90 * x), 0, 0, 255};
    const Image shrunk = ramp.Shrunk({{0, 0}, {3, 1}}, 2, 1);
    EXPECT_EQ(shrunk.CountDiffering(Image(2, 1, {30, 0, 0, 255}), 0), 1);
    EXPECT_EQ(shrunk._Pixels[1].r, 150);

    // A pixel of clear on the left.
    const Image widened = ramp.Shrunk({{-1, 0}, {3, 1}}, 2, 1);
    EXPECT_EQ(widened._Pixels[0].r, 0);
    EXPECT_EQ(widened._Pixels[0].a, 128);
    EXPECT_EQ(widened._Pixels[1].r, 135);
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
