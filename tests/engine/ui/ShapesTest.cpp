#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "tests/engine/EngineTest.h"

#include <fmt/core.h>

namespace wl {
namespace {

class Shapes : public EngineTest {
protected:
    Display _Display{{._Offscreen = true}};
};

// A list fades out at its foot with a gradient from clear down to the page's colour, and a fade at its head the other
// way; each shows, and so does a half-faded one.
TEST_F(Shapes, AGradientShowsWhicheverOfItsEndsIsClear)
{
    struct Case {
        const char* _Box;
        float _Top, _Bottom; ///< How red the box is near its top and near its bottom.
    };
    for (const Case& c : {Case{"color='#FF0000' to='#FF0000/0'", 1, 0},
                          {"color='#FF0000/0' to='#FF0000'", 0, 1},
                          {"color='#FF0000/0' to='#FF0000' alpha='0.5'", 0, 0.5f}}) {
        SCOPED_TRACE(c._Box);
        Build(fmt::format("<Box name='box' size='200' {}/>", c._Box));
        Canvas& canvas = _Display.BeginFrame();
        canvas.DrawRect(Rect::Screen(), {}, Color::Hex(0));
        _Engine.Draw(canvas);
        _Display.EndFrame();
        EXPECT_NEAR(_Display.ReadPixel({0, 95}).r, c._Top, 0.06f);
        EXPECT_NEAR(_Display.ReadPixel({0, -95}).r, c._Bottom, 0.06f);
        At("box").SetActive(false);
    }
}

// A bar shorter than the track is tall shrinks to a dot at the track's left end rather than running its full height,
// which on a round track leaves the curve; a longer one fills the track's height.
TEST_F(Shapes, AShortBarStaysWithinTheTracksEnd)
{
    struct Case {
        float _Value;
        float _RedAtEdge; ///< How red the bar is near the track's top, a little way in from its left end.
    };
    for (const Case& c : {Case{0.05f, 0}, {0.5f, 1}}) {
        SCOPED_TRACE(c._Value);
        Build(
            fmt::format("<ProgressBar name='bar' size='200 40' bar='White' barColor='#FF0000' value='{}'/>", c._Value));
        Canvas& canvas = _Display.BeginFrame();
        canvas.DrawRect(Rect::Screen(), {}, Color::Hex(0));
        _Engine.Draw(canvas);
        _Display.EndFrame();
        EXPECT_NEAR(_Display.ReadPixel({-95, 0}).r, 1, 0.06f);
        EXPECT_NEAR(_Display.ReadPixel({-95, 16}).r, c._RedAtEdge, 0.06f);
        At("bar").SetActive(false);
    }
}

} // namespace
} // namespace wl
