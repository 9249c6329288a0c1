/*
 * Runs the overlay inside a real engine, next to a probe that counts the frames the game gets and
 * notes any back key that reaches it. Two videos and a sheet are asked for at once, and the back
 * key closes them one after another in the order they were asked for. The engine is stepped by
 * hand, so seconds pass without waiting.
 */
#include "sdk/local/SdkOverlay.h"
#include "base/Folders.h"
#include "engine/input/Input.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Picture.h"
#include "engine/scene/Engine.h"

#include <gmock/gmock.h>

namespace wl {
namespace {

struct GameProbe : Component {
    void Update() override
    {
        ++_Frames;
        // Stays true once set, so a key seen in a single frame is not missed by the check at the
        // end.
        _SawBack = _SawBack || Input::BackPressed();
    }

    int _Frames = 0;
    bool _SawBack = false;
};

TEST(SdkOverlay, ShowsOneScreenAtATimeTakesTheBackKeyAndPausesTheGameUnderAVideo)
{
    Engine engine;
    Pictures::MountAll(ShareFolder() / "builtin" / "textures");
    engine.Layouts().Load(ShareFolder() / "builtin" / "layouts");
    SdkOverlay& overlay = engine.Persistent().AddChild().Add<SdkOverlay>();
    const GameProbe& game = engine.Persistent().AddChild().Add<GameProbe>();

    std::vector<std::string> closed;
    const auto videoClosed = [&](bool watched) { closed.emplace_back(watched ? "watched" : "skipped"); };
    overlay.PlayVideo(videoClosed);
    overlay.PlayVideo(videoClosed);
    overlay.Show({._Title = "Title", ._Body = "Body", ._OnBack = [&] { closed.emplace_back("sheet"); }});

    // Returns the frames that the game gets in those seconds.
    const auto backAfter = [&](int seconds) {
        // A step of no time lets the next screen open before the count starts.
        engine.Step(0);
        const int before = game._Frames;
        for (int second = 0; second < seconds; ++second)
            engine.Step(1);
        const int frames = game._Frames - before;
        Input::FeedKey(Key::Back);
        // The key is handled in a frame of its own, after the count was taken, so this frame is
        // not part of the result.
        engine.Step(0);
        return frames;
    };
    // After four seconds the video closes as skipped, after five as watched. The game gets no
    // frame under either, while under the sheet it gets all three.
    EXPECT_EQ(backAfter(4), 0);
    EXPECT_EQ(backAfter(5), 0);
    EXPECT_EQ(backAfter(3), 3);
    EXPECT_THAT(closed, testing::ElementsAre("skipped", "watched", "sheet"));
    EXPECT_FALSE(game._SawBack);
}

} // namespace
} // namespace wl
