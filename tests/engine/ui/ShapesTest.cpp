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

} // namespace
} // namespace wl
