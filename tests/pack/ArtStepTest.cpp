/*
 * Writes small SVG sheets into a temporary folder, packs them, mounts the result and checks what
 * comes out. Sheets and settings go under content, a Job runs one packing step, and its faults
 * come back as text. Most cases then fetch pictures by name, draw them and compare single pixels;
 * the others look at the faults or the bundle list. Packing must come before a picture is fetched,
 * as it also mounts the textures.
 */
#include "base/Json.h"
#include "engine/render/Picture.h"
#include "engine/text/TextLayout.h"
#include "pack/Job.h"
#include "pack/Steps.h"
#include "tests/TempFolder.h"
#include "tests/engine/render/DrawingTest.h"

namespace wl::pack {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// From sheets, through the packer, to pixels on the screen.
class ArtStepTest : public DrawingTest {
protected:
    // The root tag adds no line break, so line numbers in faults count from the first line of
    // body.
    void WriteSheet(const std::string& name, const std::string& body)
    {
        _Folder.Write("content/art/" + name, "<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>");
    }

    // Textures are mounted even after faults, so a test can check which pictures survived.
    std::vector<std::string> Pack(void (*step)(Job&) = PackArt)
    {
        Job job(_Folder / "content", _Folder / "out", _Folder / "cache");
        job.Try([&] { step(job); });
        Pictures::MountAll(job.Builtin() / "textures");
        return job.Faults();
    }

    TempFolder _Folder;
};

TEST_F(ArtStepTest, OnePieceMakesAFamily)
{
    WriteSheet("shared/kit.svg",
               R"svg(<palette id="default" data-colors="ink:#fff"/><palette id="sea" data-colors="main:#00f"/>
        <defs><linearGradient id="flat"><stop stop-color="$main"/></linearGradient>
        <rect id="box_small" width="20" height="20" fill="url(#flat)" data-colors="main:#f00"/></defs>)svg");
    // The size picks box_small. The three boxes come out red by its own default, blue by the sea
    // palette, and white because main is set to ink, which is #fff.
    WriteSheet("Fish/a.svg", R"(<symbol id="row" viewBox="0 0 200 100" data-pivot="0 100" data-colors="size:small">
        <use href="#box_${size}" x="20"/><use href="#box_small" x="60" data-palette="sea"/>
        <use href="#box_small" x="100" data-palette="sea" data-colors="main:$ink"/></symbol>)");
    ASSERT_THAT(Pack(), IsEmpty());

    const Picture& row = *Pictures::Get("Fish/row");
    EXPECT_EQ(row.NaturalRect(), (Rect{{0, 0}, {200, 100}}));
    Draw([&](Canvas& canvas) {
        canvas.DrawPicture(row, row.NaturalRect(), {});
        // The flips turn the red box from x 20..40, y 80..100 to x 160..180, y 0..20, and the
        // shift by -200 brings it under the pixel at (-30, 10).
        canvas.DrawPicture(row, row.NaturalRect(), Affine::From({-200, 0}),
                           {._FlipX = true, ._FlipY = true, ._Grey = true});
        canvas.DrawPicture(row, row.NaturalRect(), Affine::From({0, 200}, 0, {0.25f, 0.25f}));
        // The strip runs from y -400 to -200. At y -330 it is 35% along, which is x 70 in the
        // picture, inside the blue box.
        canvas.DrawStrip(row, std::array<StripRib, 2>{{{{100, -400}, {0, -400}, 0}, {{100, -200}, {0, -200}, 1}}}, {});
    });
    ExpectPixels({{{30, 90}, Red}, {{70, 90}, Blue}, {{110, 90}, White}, {{50, 90}, Black}, {{30, 70}, Black}});
    ExpectPixels({{{-30, 10}, {0.3f, 0.3f, 0.3f}}, {{17.5f, 222.5f}, Blue}, {{10, -330}, Blue}});
}

TEST_F(ArtStepTest, NineSliceBordersKeepTheirSizeUntilThereIsNoRoom)
{
    WriteSheet("UI/a.svg", R"(<symbol id="frame" viewBox="0 0 60 60" data-slice="24 24 24 24">
        <rect width="60" height="60" fill="#f00"/><rect x="20" y="20" width="20" height="20" fill="#00f"/></symbol>
        <symbol id="seam" viewBox="0 0 40 40" data-slice="20 20 20 20"><rect width="40" height="40" fill="#0f0"/></symbol>)");
    ASSERT_THAT(Pack(), IsEmpty());
    Draw([](Canvas& canvas) {
        // The blue square starts at 20, inside the border of 24, so its edge stays 20 from the
        // frame's edge: 17 is red and 23 is blue.
        canvas.DrawPicture(*Pictures::Get("frame"), {{0, 0}, {300, 300}}, {});
        // Two borders of 24 need a height of 48 but only 24 is there, so they shrink and the
        // middle vanishes.
        canvas.DrawPicture(*Pictures::Get("frame"), {{-300, 0}, {0, 24}}, {});
        // Borders of 20 and 20 use up the whole 40, yet the space between them must still be
        // filled.
        canvas.DrawPicture(*Pictures::Get("seam"), {{0, -300}, {300, -100}}, {});
    });
    ExpectPixels({{{17, 150}, Red}, {{23, 150}, Blue}, {{150, 277}, Blue}, {{150, 283}, Red}});
    ExpectPixels({{{-293, 12}, Red}, {{-280, 12}, Blue}, {{150, -200}, Green}});
}

TEST_F(ArtStepTest, OnlyTheOpaquePartOfAPictureHidesWhatIsBehind)
{
    WriteSheet("BG/a.svg", R"(<symbol id="shore" viewBox="0 0 72 128"><rect y="64" width="72" height="64" fill="#00f"/>
        <rect y="32" width="72" height="32" fill="#00f" opacity=".5"/></symbol>)");
    ASSERT_THAT(Pack(), IsEmpty());
    Draw([](Canvas& canvas) {
        canvas.DrawRect(Rect::Screen(), {}, Red);
        // Flipped, the solid half is on top, the half-clear quarter below the centre and the empty
        // quarter at the bottom. Red must show through the last two.
        canvas.DrawPicture(*Pictures::Get("BG/shore"), Rect::Screen(), {}, {._FlipY = true});
    });
    ExpectPixels({{{0, 300}, Blue}, {{0, -20}, {0.5f, 0, 0.5f}}, {{0, -500}, Red}});
}

TEST_F(ArtStepTest, AChangedDrawingReplacesItsPictureInPlace)
{
    for (const auto& [fill, color] : {std::pair("#f00", Red), std::pair("#0f0", Green)}) {
        WriteSheet(
            "UI/a.svg",
            fmt::format("<symbol id='arrow_70' viewBox='0 0 8 8'><rect width='8' height='8' fill='{}'/></symbol>",
                        fill));
        ASSERT_THAT(Pack(), IsEmpty());
        // Being static, the layout is built in the first round only. The second round therefore
        // shows that a layout made earlier draws the new picture.
        static const TextLayout arrows("7070", {._Size = 100, ._Symbols = "arrow_"}, {0, 0});
        EXPECT_EQ(arrows.GlyphCount(), 2);
        Draw([&](Canvas& canvas) { canvas.DrawText(arrows, {}); });
        ExpectPixels({{{-50, 40}, color}, {{50, -40}, color}, {{0, 0}, Black}});
    }
}

TEST_F(ArtStepTest, EachFaultNamesItsLineAndSpoilsOnlyItsPicture)
{
    WriteSheet("UI/a.svg", R"(<symbol id="good" viewBox="0 0 8 8"/>
        <symbol id="box" viewBox="0 0 8"/>
        <symbol id="colour" viewBox="0 0 8 8"><rect fill="$main"/></symbol>
        <symbol id="link" viewBox="0 0 8 8"><use href="#gone"/></symbol>
        <symbol id="slice" viewBox="0 0 8 8" data-slice="5 0 5 0"/>)");
    WriteSheet("UI/b.svg", "\n<symbol id='good' viewBox='0 0 8 8'/>");
    WriteSheet("UI/c.svg", "\n\n<symbol>");
    EXPECT_THAT(Pack(), testing::ElementsAre(HasSubstr("a.svg:2: viewBox"), HasSubstr("a.svg:3: $main"),
                                             HasSubstr("a.svg:4: nothing"), HasSubstr("a.svg:5: the borders"),
                                             HasSubstr("b.svg:2: UI/good is also"), HasSubstr("c.svg:3")));
    EXPECT_NE(Pictures::Find("good"), nullptr);
}

TEST_F(ArtStepTest, BundlesAreListedAndAlwaysComeOutTheSame)
{
    for (const char* sheet : {"Item/a.svg", "Skin/a.svg"})
        WriteSheet(sheet, "<symbol id='Gold' viewBox='0 0 8 8'/><symbol id='Dia' viewBox='0 0 9 9'/>");
    _Folder.Write("content/config/Config.json", R"({"Platform": "Desktop"})");
    _Folder.Write("content/bundles.txt", "Item packed\nSkin unpacked\n");
    ASSERT_THAT(Pack(PackBundles), IsEmpty());

    const fs::path root = _Folder / "out/served/bundles/Desktop";
    const std::string list = ReadFile(root / "AssetBundleList");
    std::vector<std::string> names;
    for (const Json& entry : Json::Parse(list)) {
        names.push_back(entry["Path"].AsString() + "/" + entry["File"].AsString());
        EXPECT_EQ(entry["MD5"].AsString(), Md5Text(ReadFile(root / names.back())));
    }
    EXPECT_THAT(names, testing::ElementsAre("textures/item", "textures/skin/gold", "textures/skin/dia"));

    // With the cache gone as well, the second run has to make everything again, and equal MD5
    // values in the list show equal files.
    fs::remove_all(_Folder / "out");
    fs::remove_all(_Folder / "cache");
    Pack(PackBundles);
    EXPECT_EQ(ReadFile(root / "AssetBundleList"), list);
}

} // namespace
} // namespace wl::pack
