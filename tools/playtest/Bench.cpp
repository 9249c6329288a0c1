#include "playtest/Bench.h"

#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "engine/render/Picture.h"
#include "engine/scene/Engine.h"
#include "model/core/PrefsMgr.h"
#include "model/core/ResourceMgr.h"
#include "model/core/SystemMgr.h"
#include "playtest/Process.h"
#include "playtest/Tour.h"
#include "scenes/meta/options/SleepMgr.h"
#include "scenes/stage/combat/FishingMgr.h"

#include <chrono>
#include <ctime>

namespace wl::playtest {
namespace {

constexpr double SimulatedSeconds = 240;
constexpr int FramesPerSecond = 60;
constexpr int DrawnFrames = 10 * FramesPerSecond;
constexpr int FloorPictures = 3;
constexpr double FadeSeconds = 1;

double WallSeconds(const Action& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Of all threads, since a software renderer has its own.
double ProcessorSeconds(const Action& frame)
{
    const std::clock_t start = std::clock();
    for (int i = 0; i < DrawnFrames; ++i)
        frame();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void Finish(Display& display)
{
    display.EndFrame();
    display.ReadPixel({0, 0});
}

void DrawnFrame(Session& session)
{
    session.Frame();
    Engine::Current().Draw(session.GetDisplay().BeginFrame());
    Finish(session.GetDisplay());
}

void FloorFrame(Display& display)
{
    Canvas& canvas = display.BeginFrame();
    const Paint paint{._Tint = Color().WithAlpha(0.5f)};
    // Only a picture's inked part is drawn, so it is that part which must fill the window.
    const Picture& sky = *ResourceMgr::GetTexture("BG", "ch1_sky");
    const Vec2 size = Rect::Screen().Size() / sky._Inked.Size();
    const Vec2 corner = Rect::Screen()._Min - sky._Inked._Min * size;
    for (int i = 0; i < FloorPictures; ++i)
        canvas.DrawPicture(sky, {corner, corner + size}, {}, paint);
    Finish(display);
}

/// Gives the longest frame, in seconds, from the request until the cat has a fish on again.
double ChangeScene(Session& session, std::string_view scene)
{
    const auto arrived = [scene] {
        return Engine::Current().SceneName() == scene &&
               FishingMgr::Instance().GetFishingState() == FishingState::Fighting;
    };
    SystemMgr::MoveScene(scene);
    double longest = 0;
    for (int frame = 0; !arrived(); ++frame) {
        if (frame == DrawnFrames)
            throw Error("The cat does not fish in scene {}", scene);
        longest = std::max(longest, WallSeconds([&] { DrawnFrame(session); }));
    }
    return longest;
}

double Rounded(double figure)
{
    return std::round(figure * 100) / 100;
}

} // namespace

Json RunBench(SessionOptions options)
{
    const ScratchFolder folder;
    options._DataFolder = folder.Path();
    Session session(options);
    PrepareAccount(session, "late");
    session.Launch();
    session.PlayToStage();
    PrefsMgr::SetSleepAuto(false);

    Json figures = Json::Object();
    figures.Set("sim_speed", Rounded(SimulatedSeconds / WallSeconds([&] { session.Run(SimulatedSeconds); })));

    Display& display = session.GetDisplay();
    DrawnFrame(session); // The first frame of each kind reads its pictures.
    FloorFrame(display);
    int drawCalls = 0;
    const double stage = ProcessorSeconds([&] {
        DrawnFrame(session);
        drawCalls = std::max(drawCalls, display.DrawCalls());
    });
    figures.Set("frame_vs_floor", Rounded(stage / ProcessorSeconds([&] { FloorFrame(display); })));
    figures.Set("stage_draw_calls", drawCalls);

    ChangeScene(session, SceneName::Stage); // Whoever meets a boss has seen the stage start, and has its pictures.
    ChangeScene(session, SceneName::Boss);
    figures.Set("scene_change_frames", Rounded(ChangeScene(session, SceneName::Stage) * FramesPerSecond));

    SleepMgr::Instance().Show();
    session.Run(FadeSeconds);
    DrawnFrame(session);
    figures.Set("sleep_vs_stage", Rounded(ProcessorSeconds([&] { DrawnFrame(session); }) / stage));
    return figures;
}

} // namespace wl::playtest
