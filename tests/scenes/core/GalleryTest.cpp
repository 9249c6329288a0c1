/*
 * Builds a screen of widgets from a test layout and checks how they are laid out, drawn and
 * pressed; the same screen can also be shown in a real window and saved as a picture. The
 * constructor fills the widgets and leaves one button held, so each test starts from that state.
 * ExpectDrawnWhole walks the view's items and returns what it saw by node name, and the first test
 * calls it twice, before and after opening the drop-down.
 */
#include "base/Files.h"
#include "base/Folders.h"
#include "engine/Window.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Picture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

#include <gmock/gmock.h>

namespace wl {
namespace {

/// tests/scenes/Gallery.xml, one of every kind of widget, built with the game's kit and art and filled as a screen
/// would fill it. One button is held down, and the rows are scrolled so that both ends of the view cut one.
class Gallery : public testing::Test {
protected:
    Gallery()
    {
        const std::filesystem::path builtin = ShareFolder() / "builtin";
        Pictures::MountAll(builtin / "textures");
        // The test's own layout goes into the same list as the game's, because one Load call takes
        // them together and the gallery is built with the game's kit.
        std::vector<LayoutFile> files{
            {"tests/Gallery.xml", ReadFile(std::filesystem::path(WL_TESTS) / "scenes/Gallery.xml")}};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(builtin / "layouts"))
            if (entry.path().extension() == ".xml")
                files.push_back({entry.path().lexically_relative(builtin).string(), ReadFile(entry.path())});
        _Engine.Layouts().Load(files);
        _Gallery = &Instantiate("Tests/Gallery", _Engine.Scene());

        At<TextInput>("Input").SetText("Mochi 모찌");
        At<Slider>("Slider").SetValue(0.35);
        DropDown& choice = At<DropDown>("Choice");
        choice.SetOptions({"한국어", "日本語", "简体中文", "繁體中文", "Bahasa Indonesia", "English"});
        choice.Select(1);
        At<ScrollView>("Scroll").SetOffset(40);
        Step(2);
        // The button is looked up after two frames, when the filled widgets have had time to
        // settle. No release follows here: the press lasts until a test feeds one.
        Input::FeedPress(At("Pressed").ScreenPosition());
        Step(2);
    }

    /// Checks each widget on the screen, and gives the names of those drawn. One that the scroll view has moved wholly
    /// out of sight is false.
    std::map<std::string, bool> ExpectDrawnWhole()
    {
        // Keyed by the node's name alone, so of two nodes with the same name the later item
        // decides the value.
        std::map<std::string, bool> shown;
        const View view(_Engine.Root());
        for (const View::Item& item : view.Items()) {
            const Node& node = item._Widget->GetNode();
            const Rect box = item.ScreenBox();
            SCOPED_TRACE(node.Path());
            EXPECT_GT(box.Width(), 1);
            EXPECT_GT(box.Height(), 1);
            // The assignment inside the condition records whether any part lies within the clip,
            // and an item wholly outside skips the checks below. Its name still stays in the map,
            // which tells "scrolled away" from "not drawn at all".
            if (!(shown[node.Name()] = item._Clip.Overlaps(box)))
                continue;
            // Only the part left by the clip has to be on the screen, with one unit of tolerance,
            // since a row cut by the scroll view is allowed.
            EXPECT_TRUE(Rect::Screen().Grown(1).Contains(item._Clip.Intersection(box)));
            if (const auto* label = dynamic_cast<const Label*>(item._Widget)) {
                const TextLayout& laid = label->Laid();
                EXPECT_FALSE(label->Text().empty());
                EXPECT_FALSE(laid.IsCut()) << label->Text();
                EXPECT_FALSE(laid.LacksGlyph()) << label->Text();
                EXPECT_TRUE(item._State._Box.Grown(3).Contains(laid.Bounds())) << label->Text();
            }
            if (const auto* sprite = dynamic_cast<const Sprite*>(item._Widget)) {
                const Picture* picture = sprite->GetPicture();
                EXPECT_TRUE(picture ? picture->_Kind != Picture::Kind::StandIn : node.Name() == "Outside")
                    << "only the drop-down's cover draws nothing";
            }
        }
        return shown;
    }

    // The first match is taken, and at(0) throws when nothing matches, so a misspelt path fails at
    // the lookup.
    Node& At(std::string_view path) const { return *Layout::Search(*_Gallery, path).at(0); }
    template <class T>
    T& At(std::string_view path) const
    {
        return At(path).Get<T>();
    }
    void Step(int frames)
    {
        while (frames-- > 0)
            _Engine.Step(1.0f / 60);
    }

    Engine _Engine;
    Node* _Gallery = nullptr;
};

TEST_F(Gallery, EveryWidgetIsDrawnWholeAndAsItWasGiven)
{
    const std::map<std::string, bool> shown = ExpectDrawnWhole();
    for (const char* name : {"Texture", "Title", "Line",   "Settings", "Sheet",     "Wrapped", "Shrunk",  "Coloured",
                             "Literal", "Plain", "Sliced", "Filled",   "Grey",      "Claim",   "Pressed", "Progress",
                             "Slider",  "Input", "Choice", "Third",    "Languages", "Scroll",  "Row0",    "Row4"})
        EXPECT_TRUE(shown.contains(name) && shown.at(name)) << name;
    EXPECT_FALSE(shown.contains("Hidden"));
    // Here at() also demands that Row5 was among the view's items, unlike Hidden, which must be
    // missing from them.
    EXPECT_FALSE(shown.at("Row5")) << "the scroll view cuts its rows";

    EXPECT_GT(At<Label>("Wrapped").Laid().LineCount(), 1);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(At("Row" + std::to_string(row)).FindBelow<Label>()->Laid().LineCount(), 2) << "every language wraps";
    EXPECT_LT(At<Label>("Shrunk").Laid().FontSize(), 24);
    const std::vector<PlacedGlyph>& coloured = At<Label>("Coloured").Laid().Glyphs();
    EXPECT_EQ(coloured.front()._Color, Color::Hex(0xFFC93C));
    // The words before it make 5 + 6 + 5 + 6 = 22 characters with their spaces, so index 22 is the
    // first glyph after them. This needs a glyph for each space and none for the colour codes.
    EXPECT_EQ(coloured.at(std::string_view("Gold green blue green ").size())._Color, Color::Hex(0xFFFFFF))
        << "each [-] went back one colour";
    EXPECT_EQ(coloured.back()._Color, Color::Hex(0xFF5470)) << "the last colour is never closed";
    // The text's length is in bytes, so this comparison holds for plain ASCII text.
    EXPECT_EQ(At<Label>("Literal").Laid().GlyphCount(), std::ssize(At<Label>("Literal").Text()))
        << "the codes are shown as typed";
    // Measures the box after the world transform, because a press changes the scale and not the
    // node's own size.
    const auto width = [&](std::string_view name) {
        return At(name).WorldTransform().Bounds(Rect::Around({0, 0}, At(name).Size())).Width();
    };
    EXPECT_TRUE(At<Button>("Pressed").IsPressed());
    EXPECT_LT(width("Pressed"), width("Claim")) << "a pressed button sinks";
    EXPECT_EQ(At<Label>("Choice/Value").Text(), "日本語");
    EXPECT_EQ(At<Label>("Input/Value").Text(), "Mochi 모찌");
    const Node& grid = At("Grid");
    // With three to a line, child 3 starts the second line and shares its x with child 0.
    EXPECT_FLOAT_EQ(grid.Child(3).ScreenPosition().x, grid.Child(0).ScreenPosition().x) << "three to a line";
    EXPECT_NEAR(At("First").ScreenPosition().y - At("Third").ScreenPosition().y, 52 + 8, 0.5f)
        << "the stack closes up over its hidden child";

    // Lets go of the button held since the constructor, so that the press on the drop-down is a
    // new one.
    Input::FeedRelease(Input::Position());
    Step(1);
    Input::FeedPress(At("Choice").ScreenPosition());
    Step(1);
    Input::FeedRelease(Input::Position());
    Step(2);
    const std::map<std::string, bool> open = ExpectDrawnWhole();
    EXPECT_TRUE(open.contains("Option0") && open.contains("Option5")) << "the drop-down's menu lists all";
}

/// Saves the frame shown after a few, and ends the run.
class Photographer : public Component {
public:
    Photographer(Window& window, Engine& engine, const char* file) : _Window(window), _Engine(engine), _File(file) {}

private:
    // The first seven updates just count; the eighth saves the picture, if a file was named, and
    // ends the run either way.
    void Update() override
    {
        if (++_Frames < 8)
            return;
        if (_File)
            _Window.SavePng(_File);
        _Engine.Quit();
    }

    Window& _Window;
    Engine& _Engine;
    // Null when no picture is wanted. The text belongs to the environment and is not copied.
    const char* _File;
    int _Frames = 0;
};

/// tests/window.sh runs this on a display of its own, and the picture goes where WHISKERLINE_GALLERY_PNG says.
TEST_F(Gallery, ShowsInARealWindow)
{
    if (const char* display = std::getenv("DISPLAY"); !display || !*display) {
        GTEST_SKIP() << "There is no display.";
    }
    // Must come before the window is made, as SDL picks its video driver when it starts up. The
    // last argument overwrites a value already set.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    Window window("Whiskerline gallery");
    const char* file = std::getenv("WHISKERLINE_GALLERY_PNG");
    _Engine.Scene().AddChild("Photographer").Add<Photographer>(window, _Engine, file);
    window.Run(_Engine, [this] { _Engine.Quit(); });
    if (file) {
        // A file of more than 10,000 bytes is asked for; file_size throws if none was written.
        EXPECT_GT(std::filesystem::file_size(file), 10'000);
    }
}

} // namespace
} // namespace wl
