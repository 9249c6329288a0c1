#include "engine/ui/ScrollView.h"
#include "tests/engine/EngineTest.h"

#include <fmt/core.h>

namespace wl {
namespace {

class ScrollFadeTest : public EngineTest {};

// A fade shows only over an end past which the list has more, and comes in over its own length as the list moves, so
// that a list that fits, or has come to an end, shows that end's row whole.
TEST_F(ScrollFadeTest, ShowsOnlyWhereTheListGoesOn)
{
    struct Case {
        float _Content, _Offset;
        float _Head, _Foot; ///< How strongly each fade shows.
    };
    for (const Case& c : {Case{250, 0, 0, 0},    // it fits
                          {300, 0, 0, 0},        // it fits exactly
                          {1000, 0, 0, 1},       // at its start
                          {1000, 20, 0.5f, 1},   // just moved
                          {1000, 400, 1, 1},     // in the middle
                          {1000, 690, 1, 0.25f}, // nearly at its end
                          {1000, 700, 1, 0}}) {  // at its end
        SCOPED_TRACE(fmt::format("{} long, at {}", c._Content, c._Offset));
        Build(fmt::format("<Node size='200 300'>"
                          "<ScrollView name='list' fill='0'><Column><Node height='{}'/></Column></ScrollView>"
                          "<Box name='head' class='ScrollFade' edge='head' color='#FFFFFF' top='0' height='40'/>"
                          "<Box name='foot' class='ScrollFade' color='#FFFFFF' bottom='0' height='40'/>"
                          "</Node>",
                          c._Content));
        Step();
        At<ScrollView>("list").SetOffset(c._Offset);
        Step();
        EXPECT_FLOAT_EQ(At("head").Alpha(), c._Head);
        EXPECT_FLOAT_EQ(At("foot").Alpha(), c._Foot);
        At("list").Parent()->SetActive(false);
    }
}

// One fade may stand beside several lists of which one shows at a time, as tabs do.
TEST_F(ScrollFadeTest, FollowsTheListThatShows)
{
    Build("<Node size='200 300'>"
          "<ScrollView name='short' fill='0'><Column><Node height='100'/></Column></ScrollView>"
          "<ScrollView name='long' fill='0'><Column><Node height='1000'/></Column></ScrollView>"
          "<Box name='foot' class='ScrollFade' color='#FFFFFF' bottom='0' height='40'/>"
          "</Node>");
    Step();
    EXPECT_EQ(At("foot").Alpha(), 0);
    At("short").SetActive(false);
    Step();
    EXPECT_EQ(At("foot").Alpha(), 1);
}

} // namespace
} // namespace wl
