/*
 * Draws small scenes on a canvas and reads pixels back to check their colours, and counts draw
 * calls to check what the renderer merges or leaves out. The origin is the middle of the screen, y
 * points up, and what nothing covers is black. Tests that need exact pixels write their own image
 * into a pack through MountPicture. The renderer's shortcuts, such as merging batches, keeping
 * still text as pictures and skipping what lies hidden, must not alter the result, so tests
 * compare it with the same scene drawn plainly or with colours worked out by hand.
 */
#include "base/Log.h"
#include "base/Utf8.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"
#include "engine/scene/Engine.h"
#include "engine/text/TextLayout.h"
#include "tests/TempFolder.h"
#include "tests/engine/render/DrawingTest.h"

#include <zip.h>

namespace wl {
namespace {

using CanvasTest = DrawingTest;

const Rect Square = Rect::Around({0, 0}, {200, 200});

TEST_F(CanvasTest, FillAmountsLeaveTheRightQuarters)
{
    struct Case {
        Fill _Fill;
        bool _Reversed;
        float _Amount;
        std::string_view _Lit; ///< Clockwise from the top right.
    };
    // A horizontal fill of 0.5 lights the left half, which is letters three and four. A radial one
    // turns clockwise from the top, or the other way when reversed, so 0.25 lights the top right
    // or the top left quarter. An amount that is no number must light nothing.
    for (const Case& c : {Case{Fill::Horizontal, false, 0.5f, "--xx"},
                          {Fill::Horizontal, true, 0.5f, "xx--"},
                          {Fill::Vertical, false, 0.5f, "-xx-"},
                          {Fill::Radial, false, 0.25f, "x---"},
                          {Fill::Radial, false, 0.75f, "xxx-"},
                          {Fill::Radial, true, 0.25f, "---x"},
                          {Fill::Radial, false, NAN, "----"}}) {
        SCOPED_TRACE(c._Lit);
        Draw([&](Canvas& canvas) {
            canvas.DrawPicture(*Pictures::White(), Square, {},
                               {._Fill = c._Fill, ._FillReversed = c._Reversed, ._FillAmount = c._Amount});
        });
        const auto lit = [&](int quarter) { return c._Lit[quarter] == 'x' ? White : Black; };
        ExpectPixels({{{50, 50}, lit(0)}, {{50, -50}, lit(1)}, {{-50, -50}, lit(2)}, {{-50, 50}, lit(3)}});
    }
}

TEST_F(CanvasTest, ClipsNestAndCutRotatedShapes)
{
    Draw([](Canvas& canvas) {
        canvas.PushClip({{0, -500}, {500, 500}});
        canvas.PushClip({{-500, 0}, {500, 500}});
        // Turned by 45 degrees, the square becomes a diamond in which |x| + |y| stays below 141.
        // So (120, 10) is inside it and (90, 90) is not, though the unturned square would hold it.
        // The two clips together leave the quarter to the right of and above the middle.
        canvas.DrawRect(Square, Affine::From({0, 0}, 45), Red);
        canvas.PopClip();
        canvas.DrawRect({{-100, -100}, {100, -50}}, {}, Green);
    });
    ExpectPixels({{{120, 10}, Red},
                  {{90, 90}, Black},
                  {{-10, 10}, Black},
                  {{10, -10}, Black},
                  {{10, -70}, Green},
                  {{-10, -70}, Black}});
}

TEST_F(CanvasTest, BlendsAndAddsLight)
{
    Draw([](Canvas& canvas) {
        canvas.DrawRect(Square, {}, Red);
        canvas.DrawRect({{0, 0}, {100, 100}}, {}, Blue.WithAlpha(0.5f));
        canvas.DrawPicture(*Pictures::White(), {{-100, 0}, {0, 100}}, {},
                           {._Tint = Blue.WithAlpha(0.5f), ._Additive = true});
        canvas.DrawPolyline(std::array<Vec2, 3>{{{-90, -50}, {0, -50}, {0, -200}}}, 10, {}, Green);
    });
    // Half blue over red gives half of both; added, it leaves the red whole. The line is 10 wide,
    // so a point 3 from its middle is on it and one 8 away is not. (3, -47) lies beyond the ends
    // of both segments, in the outer corner, which a joint cut straight across would leave red.
    ExpectPixels({{{50, 50}, {0.5f, 0, 0.5f}},
                  {{-50, 50}, {1, 0, 0.5f}},
                  {{-50, -47}, Green},
                  {{-50, -42}, Red},
                  {{3, -47}, Green}});
}

TEST_F(CanvasTest, BatchesMergeOnlyWhereNoOverlapChanges)
{
    // Large plain rects and small ones are of different materials.
    const auto drawRows = [](Canvas& canvas) {
        const TextLayout label("Attack 41", {._Outline = 3}, {0, 0});
        // The rows are 320 apart and 250 high, so none touches another and the order between them
        // is free: the four large rects make one batch, the small ones and the text a second.
        for (const float y : {-480, -160, 160, 480}) {
            canvas.DrawRect(Rect::Around({0, y}, {700, 250}), {}, Red);
            canvas.DrawRect(Rect::Around({200, y}, {50, 50}), {}, Green);
            canvas.DrawText(label, Affine::From({0, y}));
        }
    };
    Draw(drawRows);
    EXPECT_EQ(_Display.DrawCalls(), 2);
    ExpectPixels({{{200, -480}, Green}, {{200, 480}, Green}, {{300, 480}, Red}});

    Draw([&](Canvas& canvas) {
        drawRows(canvas);
        canvas.DrawRect(Rect::Screen(), {}, Black.WithAlpha(0.5f));
    });
    EXPECT_EQ(_Display.DrawCalls(), 3);
    ExpectPixels({{{200, 480}, {0, 0.5f, 0}}});

    Draw([&](Canvas& canvas) {
        drawRows(canvas);
        canvas.DrawRect(Rect::Screen(), {}, Blue);
        canvas.DrawRect(Square, {}, Green);
    });
    EXPECT_EQ(_Display.DrawCalls(), 1) << "what is wholly covered is dropped, and one colour over all is a clear";
    ExpectPixels({{{0, 0}, Green}, {{200, 480}, Blue}, {{300, -480}, Blue}});

    Draw([&](Canvas& canvas) {
        drawRows(canvas);
        // Clipped to the upper half, the same rect no longer hides the whole screen, so what lies
        // in the lower half must still be drawn.
        canvas.PushClip({{-500, 0}, {500, 700}});
        canvas.DrawRect(Rect::Screen(), {}, Blue);
        canvas.PopClip();
    });
    ExpectPixels({{{200, 480}, Blue}, {{200, -480}, Green}, {{300, -480}, Red}});
}

TEST_F(CanvasTest, TextHasItsColoursItsOutlineAndOnlyTheGlyphsTypedSoFar)
{
    const TextLayout text("I[00FF00]I[-]I", {._Size = 200, ._Color = Red, ._Outline = 10, ._OutlineColor = Blue},
                          {0, 0});
    // Carets count glyphs, not the characters of the colour marks, so stem(1) is the middle of the
    // second I.
    const auto stem = [&](int i) { return (text.Caret(i) + text.Caret(i + 1)) / 2.0f; };
    Draw([&](Canvas& canvas) { canvas.DrawText(text, {}, White, 2); });
    ExpectPixels({{stem(0), Red}, {stem(1), Green}, {stem(0) + Vec2(0, 75), Blue}, {stem(2), Black}});
}

TEST_F(CanvasTest, AFadingOutlineThinsFasterThanItsLettersUnlessTheTextFadesWhole)
{
    // At half ink the outline gets 0.5 * 0.5 = 0.25 by default, and the plain 0.5 when the text
    // fades as a whole.
    for (const auto& [whole, ink] : {std::pair{false, 0.25f}, {true, 0.5f}}) {
        const TextLayout text(
            "I", {._Size = 200, ._Color = Red, ._Outline = 10, ._OutlineColor = Blue, ._FadeWhole = whole}, {0, 0});
        const Vec2 stem = (text.Caret(0) + text.Caret(1)) / 2.0f;
        Draw([&](Canvas& canvas) { canvas.DrawText(text, {}, White.WithAlpha(0.5f)); });
        SCOPED_TRACE(whole);
        ExpectPixels({{stem + Vec2(0, 75), Blue * ink}});
    }
}

TEST_F(CanvasTest, AWholeOpaqueTextLandsAsItWouldGlyphByGlyphWhereverItStands)
{
    const TextLayout text("Reel [00FF00]10B[-]!", {._Size = 30, ._Color = Red, ._Outline = 3, ._OutlineColor = Blue},
                          {0, 0});
    for (const Vec2 shift : {Vec2(0, 0), Vec2(0.3f, 0.6f), Vec2(0.5f, 0.5f), Vec2(0.8f, 0.1f)}) {
        // Not quite opaque, it is drawn a glyph at a time.
        const Affine at = Affine::From(Vec2(-20, 100) + shift);
        Draw([&](Canvas& canvas) { canvas.DrawText(text, at, White.WithAlpha(0.999f)); });
        const Image glyphByGlyph = _Display.ReadFrame();
        // Once it has stood still for a frame.
        for (int frame = 0; frame < 2; ++frame)
            Draw([&](Canvas& canvas) { canvas.DrawText(text, at, White); });
        SCOPED_TRACE(fmt::format("{} {}", shift.x, shift.y));
        EXPECT_LT(_Display.ReadFrame().CountDiffering(glyphByGlyph, 16), 10);
    }
}

TEST_F(CanvasTest, TextThatKeepsChangingShowsRightlyWhenItsOldPicturesHaveBeenLetGo)
{
    const TextStyle large{._Size = 200, ._Color = Red};
    const auto drawLetter = [&](Canvas& canvas) { canvas.DrawText(TextLayout("I", large, {0, 0}), {}); };
    Draw(drawLetter);
    Draw(drawLetter);
    // Whole division makes frame / 2 * 20 the same for two frames running, so a set of 20 numbers
    // stands still once before the next replaces it: 0 to 19, then 20 to 39, and so on up to 399.
    // That makes 400 different texts between the letter's first showing and its last.
    for (int frame = 0; frame < 40; ++frame) {
        Draw([&](Canvas& canvas) {
            for (int i = 0; i < 20; ++i)
                canvas.DrawText(TextLayout(fmt::format("{}", frame / 2 * 20 + i), large, {0, 0}),
                                Affine::From({440, 0}));
        });
    }
    Draw(drawLetter);
    // The second point is just beside the narrow letter, where a wrong, wider picture shown in its
    // place would leave red.
    ExpectPixels({{{0, 0}, Red}, {{40, 0}, Black}});
}

TEST_F(CanvasTest, DrawsOnWhenTheAtlasHasOverflowed)
{
    const TextStyle large{._Size = 200, ._Color = Red};
    const auto drawLetter = [&](Canvas& canvas) { canvas.DrawText(TextLayout("I", large, {0, 0}), {}); };
    Draw(drawLetter);
    Draw([&](Canvas& canvas) {
        for (char32_t han = U'一'; han < U'一' + 1500; ++han)
            canvas.DrawText(TextLayout(EncodeUtf8({&han, 1}), large, {0, 0}), Affine::From({440, 0}));
    });
    // Makes sure that the test tests something: glyphs on different pages cannot share a draw
    // call, so more than 5 calls show that the atlas has really been filled.
    ASSERT_GT(_Display.DrawCalls(), 5) << "the glyphs should fill more pages than are kept";
    Draw(drawLetter);
    ExpectPixels({{{0, 0}, Red}, {{40, 0}, Black}});
}

TEST_F(CanvasTest, AMissingPictureIsReportedOnceAndStandsOut)
{
    const Picture* missing = Pictures::Get("nowhere");
    // A name without a folder is looked up under UI, so both names give the same substitute
    // picture. Get reports the miss once over both calls, and Find returns null without a report.
    EXPECT_EQ(Pictures::Get("UI/nowhere"), missing);
    EXPECT_EQ(Pictures::Find("nowhere"), nullptr);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("UI/nowhere")));

    Draw([&](Canvas& canvas) {
        canvas.DrawPicture(*missing, Square, {});
        for (const char* nothing : {"Empty", "Item/None", "Transparent", ""})
            canvas.DrawPicture(*Pictures::Get(nothing), Rect::Screen(), {});
    });
    ExpectPixels({{{25, 25}, Color::Hex(0xFF00FF)}, {{200, 200}, Black}});
}

/// Mounts a picture of one pixel to the unit, wholly inked, with a rim of `opaque` pixels that lets light through and
/// nine-slice borders of `slice`.
/// `inked` is the part of the picture that the image holds, `density` its pixels a unit.
const Picture& MountPicture(const TempFolder& folder, const std::string& name, const Image& image, int opaque = 0,
                            int slice = 0, float density = 1, Rect inked = {{0, 0}, {1, 1}})
{
    const std::string pixels = image.Encode();
    // One fraction serves both axes, so a picture with a rim has to be square.
    const float low = float(opaque) / float(image._Width), high = 1 - low;
    // This is the size of the whole picture, including the part that the image leaves out: 5
    // pixels at 1.5 a unit are 3.33 units, and as they fill five sixths of the width, the whole is
    // 4 wide.
    const Vec2 size = Vec2(image._Width, image._Height) / density / inked.Size();
    const std::string index = fmt::format("Test/{} {} {} {} 0.5 0.5 {} {} {} {} {} {} {} {} {} {} {} {}\n", name,
                                          size.x, size.y, density, slice, slice, slice, slice, inked._Min.x,
                                          inked._Min.y, inked._Max.x, inked._Max.y, low, low, high, high);
    const std::filesystem::path file = folder / (name + ".pack");
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // The sources refer to the strings without copying or owning them (the last argument of
    // zip_source_buffer is 0), and libzip reads them when the archive is closed. Both index and
    // pixels must therefore live until zip_close.
    zip_file_add(archive, "index", zip_source_buffer(archive, index.data(), index.size(), 0), 0);
    zip_file_add(archive, ("Test/" + name).c_str(), zip_source_buffer(archive, pixels.data(), pixels.size(), 0), 0);
    EXPECT_EQ(zip_close(archive), 0);
    Pictures::Mount(file);
    return *Pictures::Get("Test/" + name);
}

TEST_F(CanvasTest, APictureAtItsOwnSizeShowsItsPixelsAndAnyOtherIsSmoothed)
{
    // Stripes, red then blue.
    Image stripes(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            stripes.At(x, y) = x % 2 ? Pixel{0, 0, 255, 255} : Pixel{255, 0, 0, 255};
    const TempFolder folder;
    const Picture& picture = MountPicture(folder, "stripes", stripes);

    constexpr Color Purple{0.5f, 0, 0.5f};
    struct Case {
        std::string_view _Name;
        Rect _Rect;
        bool _Flipped;
        Vec2 _Point;
        Color _Seen;
    };
    // Point 1.5 is the middle of the second column, blue. With the picture moved by half a pixel
    // it falls on the border of red and blue, and so it does at 1.5 times the size, where 1.5 /
    // 1.5 = 1; smoothing gives purple. Flipped, point 0.5 shows the last column, blue.
    for (const Case& c : {Case{"on the pixels", {{0, 0}, {4, 4}}, false, {1.5f, 0.5f}, Blue},
                          {"flipped", {{0, 0}, {4, 4}}, true, {0.5f, 0.5f}, Blue},
                          {"half a pixel aside", {{0.5f, 0}, {4.5f, 4}}, false, {1.5f, 0.5f}, Purple},
                          {"scaled up", {{0, 0}, {6, 6}}, false, {1.5f, 0.5f}, Purple}}) {
        SCOPED_TRACE(c._Name);
        Draw([&](Canvas& canvas) { canvas.DrawPicture(picture, c._Rect, {}, {._FlipX = c._Flipped}); });
        ExpectPixels({{c._Point, c._Seen}});
    }
}

TEST_F(CanvasTest, APictureOfMorePixelsThanTheScreensIsShrunkOnceToLandOnThemAtItsOwnSize)
{
    // Columns of red and blue, at one and a half pixels a unit. The part held starts a sixth in, two thirds of a
    // unit, so the first pixel of the screen is a third covered, by half of the first column.
    Image columns(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            columns.At(x, y) = x % 2 ? Pixel{0, 0, 255, 255} : Pixel{255, 0, 0, 255};
    const TempFolder folder;
    // The whole picture would be 6 by 3 pixels, of which the image holds the last 5 columns: 4
    // units by 2 at 1.5 pixels a unit.
    const Picture& picture = MountPicture(folder, "columns", columns, 0, 0, 1.5f, {{1 / 6.0f, 0}, {1, 1}});
    ASSERT_EQ(picture._Size, Vec2(4, 2));

    // Each pixel is the mean of what it covers, and shows it unsmoothed.
    Draw([&](Canvas& canvas) { canvas.DrawPicture(picture, {{0, 0}, {4, 2}}, {}); });
    // With 1.5 columns to a pixel of the screen, the second pixel covers the other half of the
    // first column and all of the second: 0.5 / 1.5 red and 1 / 1.5 blue.
    ExpectPixels({{{0.5f, 0.5f}, Red * (1 / 3.0f)},
                  {{1.5f, 0.5f}, Red * (1 / 3.0f) + Blue * (2 / 3.0f)},
                  {{2.5f, 0.5f}, Red * (2 / 3.0f) + Blue * (1 / 3.0f)},
                  {{3.5f, 1.5f}, Red * (2 / 3.0f) + Blue * (1 / 3.0f)}});
}

TEST_F(CanvasTest, PicturesOfOnePageAreSmoothedOnlyWhereTheyAreScaled)
{
    // Large enough to be worth drawing unsmoothed in a batch of its own, small enough to share a page.
    constexpr int Side = 160;
    Image stripes(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            stripes.At(x, y) = x % 2 ? Pixel{0, 0, 255, 255} : Pixel{255, 0, 0, 255};
    const TempFolder folder;
    const Picture& picture = MountPicture(folder, "wide-stripes", stripes);

    // The scaled picture spans -200 to 40 and covers a corner of the first, so it must be drawn
    // after it. The last starts at 100, clear of the scaled one, and may go ahead of it together
    // with the first.
    const Rect first{{-300, -300}, {-300 + Side, -300 + Side}}, last{{100, 100}, {100 + Side, 100 + Side}};
    const Rect scaled{{-200, -200}, {-200 + 1.5f * Side, -200 + 1.5f * Side}};
    Draw([&](Canvas& canvas) {
        canvas.DrawPicture(picture, first, {});
        canvas.DrawPicture(picture, scaled, {});
        canvas.DrawPicture(picture, last, {});
    });
    // The two at their own size share a batch, which the scaled one between them does not overlap.
    EXPECT_EQ(_Display.DrawCalls(), 2);
    constexpr Color Purple{0.5f, 0, 0.5f};
    ExpectPixels({{first._Min + Vec2(0.5f, 0.5f), Red},
                  {first._Min + Vec2(1.5f, 0.5f), Blue},
                  {last._Min + Vec2(0.5f, 0.5f), Red},
                  {last._Min + Vec2(1.5f, 0.5f), Blue},
                  {scaled._Min + Vec2(1.5f, 0.5f), Purple}});
}

TEST_F(CanvasTest, WhatAFrameShowsDoesNotHangOnTheFrameBefore)
{
    // Opaque but for a rim that lets half the light through.
    constexpr int Side = 32, Rim = 4;
    // Colours are stored multiplied by their alpha, so white at half is 128 in all four channels.
    Image framed(Side, Side, {128, 128, 128, 128});
    for (int y = Rim; y < Side - Rim; ++y)
        for (int x = Rim; x < Side - Rim; ++x)
            framed.At(x, y) = {0, 255, 0, 255};
    const TempFolder folder;
    const Picture& picture = MountPicture(folder, "framed", framed, Rim);

    // Two opaque halves, a gap between them, and the rim and its seam with the middle, where smoothing mixes them.
    const Rect top{{-360, 10}, {360, 640}}, bottom{{-360, -640}, {360, -10}};
    std::vector<Vec2> points{{0, 0}, {0, 300}, {0, -300}};
    // The rim is 4 / 32 of 720, so 90 units wide; 50 points from 0.5 to 147.5 run across it, over
    // the seam and on into the middle.
    for (float in = 0.5f; in < 150; in += 3)
        points.push_back({bottom._Min.x + in, -300});
    // Fills one frame with a colour, draws the scene in the next and returns what the points show.
    // The scene paints no backdrop of its own, so a trace of that colour in the gap or through the
    // rim could come from nothing but the frame before.
    const auto seen = [&](Color before) {
        Canvas& first = _Display.BeginFrame();
        first.DrawRect(Rect::Screen(), {}, before);
        _Display.EndFrame();
        Canvas& canvas = _Display.BeginFrame();
        canvas.DrawRect(top, {}, Green);
        canvas.DrawPicture(picture, bottom, {});
        _Display.EndFrame();
        std::vector<Color> colours;
        colours.reserve(points.size());
        for (const Vec2 point : points)
            colours.push_back(_Display.ReadPixel(point));
        return colours;
    };
    const std::vector<Color> afterBlack = seen(Black), afterWhite = seen(White);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(afterBlack[i], afterWhite[i]) << fmt::format("at {}, {}", points[i].x, points[i].y);
    EXPECT_EQ(afterBlack[2], Green);
}

TEST_F(CanvasTest, AnOpaqueRectLeavesAFrameOfWhatIsBelowItWithoutASeam)
{
    // The two rects meet at x 190: one spans -110 to 190, the other 190 to 330. That is why blue,
    // not the backdrop, follows the green on the right.
    const Rect middle = Rect::Around({40, -60}, {300, 400}), right = Rect::Around({260, -60}, {140, 400});
    Draw([&](Canvas& canvas) {
        canvas.DrawRect(Rect::Screen(), {}, Red.WithAlpha(0.5f));
        canvas.DrawRect(middle, {}, Green);
        canvas.DrawRect(right, {}, Blue);
    });
    const Color below = Red * 0.5f;
    // A point on the diagonal gives a y for the upright edges and an x for the level ones, halfway
    // and near the corners. One unit outside an edge, a missing strip of the backdrop would show
    // black, and one drawn twice too bright a red.
    for (const float along : {0.05f, 0.5f, 0.95f}) {
        const Vec2 across = Lerp(middle._Min, middle._Max, along);
        ExpectPixels({{{middle._Min.x - 1, across.y}, below},
                      {{middle._Min.x + 1, across.y}, Green},
                      {{across.x, middle._Min.y - 1}, below},
                      {{across.x, middle._Min.y + 1}, Green},
                      {{across.x, middle._Max.y + 1}, below},
                      {{across.x, middle._Max.y - 1}, Green},
                      {{middle._Max.x + 1, across.y}, Blue},
                      {{right._Max.x + 1, across.y}, below}});
    }
}

TEST_F(CanvasTest, AnOpaqueMiddleHidesWhatIsBehindWithoutASeamWhileTheRimStillBlends)
{
    struct Case {
        std::string_view _Name;
        int _Rim, _Slice;
        float _Side;              ///< Drawn, in units.
        float _InRim, _AtTheSeam; ///< Units in from the edge.
    };
    const TempFolder folder;
    // Scaled by 4, the rim of 2 pixels is 8 units wide: 4 is inside it and 16 past it.
    // Nine-sliced, the borders keep their own size, so the rim stays 6 units wide: 3 is inside it,
    // and 8 lies in the opaque part of the border, short of the slice line at 10.
    for (const Case& c : {Case{"scaled", 2, 0, 128, 4, 16}, {"sliced", 6, 10, 256, 3, 8}}) {
        SCOPED_TRACE(c._Name);
        // Green, in a rim of half-transparent white.
        Image framed(32, 32, {128, 128, 128, 128});
        for (int y = c._Rim; y < 32 - c._Rim; ++y)
            for (int x = c._Rim; x < 32 - c._Rim; ++x)
                framed.At(x, y) = {0, 255, 0, 255};
        const Picture& picture = MountPicture(folder, std::string(c._Name), framed, c._Rim, c._Slice);

        const Rect rect = Rect::Around({0, 0}, {c._Side, c._Side});
        const Affine turned = Affine::From({0, 0}, 30);
        const auto at = [&](float x, float y) { return turned.Apply(rect._Min + Vec2(x, y)); };
        // At half tint the middle is no longer opaque, so the red behind must come through it:
        // half green, half red. The rim then lets three quarters of the red through.
        for (const Color tint : {White, White.WithAlpha(0.5f)}) {
            Draw([&](Canvas& canvas) {
                canvas.DrawRect(Rect::Screen(), {}, Red);
                canvas.DrawPicture(picture, rect, turned, {._Tint = tint});
            });
            const float a = tint.a, far = c._Side - c._AtTheSeam;
            const Color middle = Green * a + Red * (1 - a), rim = White * (0.5f * a) + Red * (1 - 0.5f * a);
            // Where the opaque middle meets the parts around it.
            for (float along = 0.2f * c._Side; along < 0.8f * c._Side; along += 0.05f * c._Side)
                ExpectPixels({std::pair{at(c._AtTheSeam, along), middle}, std::pair{at(along, far), middle}});
            ExpectPixels({std::pair{at(c._Side / 2, c._Side / 2), middle}, std::pair{at(c._InRim, c._Side / 2), rim},
                          std::pair{at(c._Side / 2, c._Side - c._InRim), rim}});
        }
    }
}

TEST_F(CanvasTest, ALargePictureWithClearCornersLosesNoneOfWhatShows)
{
    // A green disc on clear, drawn large and turned, with or without a flip, over red.
    constexpr int Side = 64;
    Image disc(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const Vec2 from = Vec2(float(x), float(y)) + Vec2(0.5f, 0.5f) - Vec2(Side, Side) / 2.0f;
            disc.At(x, y) = Length(from) < Side / 2.0f - 1 ? Pixel{0, 255, 0, 255} : Pixel{};
        }
    }
    const TempFolder folder;
    const Picture& picture = MountPicture(folder, "disc", disc);
    const Rect rect = Rect::Around({0, 0}, {256, 256});
    const Affine turned = Affine::From({0, 0}, 30);
    for (const bool flipped : {false, true}) {
        Draw([&](Canvas& canvas) {
            canvas.DrawRect(Rect::Screen(), {}, Red);
            canvas.DrawPicture(picture, rect, turned, {._FlipX = flipped, ._FlipY = flipped});
        });
        // The disc's radius is 31 pixels, which is 124 units at this size, so 60 and 110 are on
        // it. At 140 the points are off it, but towards the corners still within the square, where
        // the clear pixels must leave the red as it is.
        for (float degrees = 0; degrees < 360; degrees += 15) {
            const Vec2 out(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
            ExpectPixels({{out * 110.0f, Green}, {out * 60.0f, Green}, {out * 140.0f, Red}});
        }
    }
}

TEST_F(CanvasTest, AGreyPictureKeepsItsLightAndASilhouetteOnlyItsShape)
{
    const Picture* chequered = Pictures::Get("nowhere");
    Log::TakeErrors();
    const Rect left = Rect::Around({-150, 0}, {200, 200}), right = Rect::Around({150, 0}, {200, 200});
    Draw([&](Canvas& canvas) {
        canvas.DrawPicture(*chequered, left, {}, {._Grey = true});
        canvas.DrawPicture(*chequered, right, {}, {._Tint = Blue, ._Silhouette = true});
    });
    // Magenta is full red and full blue: at the common weights of 0.299 and 0.114 that makes 0.41,
    // where a plain mean would give 0.67.
    const Color greyMagenta{0.41f, 0.41f, 0.41f};
    // Both squares of the chequer come out in the tint, and the picture's edge stays where it was.
    ExpectPixels({{{-125, 25}, greyMagenta}, {{175, 25}, Blue}, {{125, 25}, Blue}, {{260, 0}, Black}});

    // A glow is never solid, so it leaves no shadow.
    Image soft(3, 1);
    // The alphas are 255, 200 and 9: the solid pixel stays, its red raised from 200 to 255, and
    // the two others go clear.
    soft._Pixels = {{200, 40, 40, 255}, {150, 150, 60, 200}, {9, 9, 9, 9}};
    soft.MakeSilhouette();
    EXPECT_THAT(soft._Pixels, testing::ElementsAre(testing::Field(&Pixel::r, 255), testing::Field(&Pixel::a, 0),
                                                   testing::Field(&Pixel::a, 0)));
    EXPECT_EQ(soft._Pixels[0].a, 255);
}

TEST_F(CanvasTest, ASkeletonWearsItsSkinAndItsTint)
{
    const TempFolder folder;
    // The picture's name comes from the skin: "coated" fills {coat} with White, while "bare" gives
    // it nothing, so no coat is drawn.
    folder.Write("Block.xml", R"(<Rig>
      <Bone name="body"/>
      <Picture name="coat" bone="body" picture="{coat}" scale="2"/>
      <Skin name="coated" coat="White"/>
      <Skin name="bare"/>
    </Rig>)");
    Animations::Load(folder / "Block.xml");
    Engine engine;
    Skeleton& block = Skeleton::Create(engine.Scene(), "Block", "coated");
    block.SetColor(Red);
    engine.Step(0.1f);
    Draw([&](Canvas& canvas) { engine.Draw(canvas); });
    ExpectPixels({{{0, 0}, Red}, {{100, 0}, Black}});
    block.SetSkin("bare");
    Draw([&](Canvas& canvas) { engine.Draw(canvas); });
    ExpectPixels({{{0, 0}, Black}});
}

TEST_F(CanvasTest, AGroupThatStandsStillLooksAsItsPiecesDrawnOneByOneAndShowsEachChangeAtOnce)
{
    struct Frame {
        std::string_view _Text;
        Vec2 _Moving;
        Color _Under;
    };
    // It stands still, then its text changes, a piece moves for a few frames and stops, and the first piece changes
    // colour. What has changed is drawn as it comes for half a second.
    constexpr int Settled = 34;
    // At 60 frames a second, 34 are 0.57 s, just past that half second. Frames 0 to 33 are still,
    // 34 has the new text, 35 to 38 move by 7.3 each, 39 to 72 are still again, and 73 and 74 have
    // the new colour.
    std::vector<Frame> frames(Settled, {"Reel 41", {0, -40}, Red.WithAlpha(0.6f)});
    frames.push_back({"Reel 42", {0, -40}, Red.WithAlpha(0.6f)});
    for (int step = 1; step <= Settled + 4; ++step)
        frames.push_back({"Reel 42", {float(std::min(step, 4)) * 7.3f, -40}, Red.WithAlpha(0.6f)});
    frames.push_back({"Reel 42", {30, -40}, Blue.WithAlpha(0.7f)});
    frames.push_back(frames.back());

    Display plain{{._Offscreen = true}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        const TextLayout label(frame._Text, {._Size = 40, ._Color = White, ._Outline = 3}, {0, 0});
        // Large plain rects and text are of different materials, and translucent over a backdrop that shows through.
        const auto draw = [&](Canvas& canvas, bool grouped) {
            canvas.DrawGradient(Rect::Screen(), {}, Blue, Green);
            if (grouped)
                canvas.BeginGroup(1);
            // Marks where a piece begins. Without grouping it does nothing, so both displays get
            // the same shapes in the same order.
            const auto piece = [&] {
                if (grouped)
                    canvas.BeginPiece();
            };
            piece();
            canvas.DrawRect(Rect::Around({0, 0}, {600, 400}), {}, frame._Under);
            piece();
            canvas.DrawText(label, Affine::From({-100.3f, 50.6f}));
            piece();
            canvas.DrawRect(Rect::Around(frame._Moving, {40, 40}), {}, White.WithAlpha(0.8f));
            piece();
            canvas.DrawRect(Rect::Around({100, 100}, {500, 300}), {}, Green.WithAlpha(0.4f));
            // Its edges cross the middles of the screen's pixels.
            piece();
            canvas.DrawRect({{-250.5f, -150.5f}, {-50.5f, -100.5f}}, {}, White.WithAlpha(0.9f));
            if (grouped)
                canvas.EndGroup();
        };
        draw(plain.BeginFrame(), false);
        plain.EndFrame();
        draw(_Display.BeginFrame(), true);
        _Display.EndFrame();
        SCOPED_TRACE(fmt::format("frame {}", i));
        EXPECT_LT(_Display.ReadFrame().CountDiffering(plain.ReadFrame(), 4), 10);
        // Frames 33 and 72 are the last of the two still stretches, when the group has had its
        // time to settle.
        if (i == Settled - 1 || i == frames.size() - 3) {
            EXPECT_LT(_Display.DrawCalls(), plain.DrawCalls()) << "a group that stands still is drawn as a picture";
        }
    }
}

} // namespace
} // namespace wl
