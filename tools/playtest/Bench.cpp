#include "playtest/Bench.h"

#include "base/Files.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "engine/render/Picture.h"
#include "engine/scene/Engine.h"
#include "model/core/Item.h"
#include "model/core/ResourceMgr.h"
#include "model/core/SystemMgr.h"
#include "playtest/Launches.h"
#include "playtest/Process.h"
#include "playtest/ServerBench.h"
#include "playtest/Tour.h"
#include "scenes/meta/options/SleepMgr.h"
#include "scenes/stage/combat/FishingMgr.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

#include <unistd.h>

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

void StartLateGame(Session& session)
{
    PrepareAccount(session, "late");
    session.Launch();
    session.PlayToStage();
}

Launch MeasureStage(Session& session, Json& figures)
{
    StartLateGame(session);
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
    const double gold = Item::GetValue(Item::Gold);
    figures.Set("sleep_vs_stage", Rounded(ProcessorSeconds([&] { DrawnFrame(session); }) / stage));
    // A sleep screen that stopped the fishing would be cheap for the wrong reason.
    if (Item::GetValue(Item::Gold) <= gold)
        throw Error("The cat catches nothing under the sleep screen");
    return Launch::Last;
}

Launch MeasureList(Session& session, Json& figures)
{
    PrepareAccount(session, "late");
    RunSteps(session, TestsFolder() / "bench" / "full-zodiac-bag.steps");
    constexpr Vec2 dragStep{0, 30};
    DrawnFrame(session);
    double longest = 0;
    for (int frame = 0; frame < 3 * FramesPerSecond; ++frame) {
        Input::FeedMove(Input::Position() + dragStep);
        longest = std::max(longest, WallSeconds([&] { DrawnFrame(session); }));
    }
    figures.Set("list_scroll_frames", Rounded(longest * FramesPerSecond));
    return Launch::Last;
}

double ResidentMegabytes()
{
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Launch MeasureMemory(Session& session, Json& figures)
{
    constexpr double hour = 3600;
    StartLateGame(session);
    session.Run(hour);
    const double first = ResidentMegabytes();
    session.Run(7 * hour);
    figures.Set("rss_mb", Rounded(ResidentMegabytes()));
    figures.Set("rss_growth", Rounded(ResidentMegabytes() / first));
    return Launch::Last;
}

/// The first launch only downloads. In the second, a frame takes its sixtieth of a second, or longer if it must.
Launch MeasureStart(Session& session, Json& figures)
{
    if (!session.HasPreparedAccount()) {
        StartLateGame(session);
        session.Quit();
        return Launch::Again;
    }
    const auto casting = [] {
        return FishingMgr::Find() && FishingMgr::Instance().GetFishingState() == FishingState::Casting;
    };
    const auto start = [&] {
        session.Launch();
        for (int frame = 0; !casting(); ++frame) {
            if (frame == 3 * DrawnFrames)
                throw Error("The cat does not cast");
            const double taken = WallSeconds([&] { DrawnFrame(session); });
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / FramesPerSecond - taken));
        }
    };
    figures.Set("start_s", Rounded(WallSeconds(start)));
    return Launch::Last;
}

int BusiestDrawCalls(SessionOptions options, const std::filesystem::path& log)
{
    options._DrawCallLog = log;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TestsFolder() / "tours"))
        if (entry.path().extension() == ".tour" && !PlayTour(entry.path(), options))
            throw Error("{} failed", entry.path().string());
    std::ifstream counts(log);
    int most = 0;
    for (int count = 0; counts >> count;)
        most = std::max(most, count);
    return most;
}

} // namespace

Json RunBench(const SessionOptions& options)
{
    // Each part has processes of its own, so the figures are gathered in a file.
    const ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "figures.json";
    const auto read = [&] { return Json::Parse(TryReadFile(file).value_or("{}")); };
    for (const auto measure : {MeasureStage, MeasureList, MeasureMemory, MeasureStart, MeasureServer}) {
        const auto play = [&](Session& session) {
            Json figures = read();
            const Launch next = measure(session, figures);
            WriteFileAtomic(file, figures.Dump());
            return next;
        };
        if (!PlayLaunches(options, play))
            throw Error("The benchmark could not be played");
    }
    return read().Set("busiest_draw_calls", BusiestDrawCalls(options, folder.Path() / "draw-calls"));
}

} // namespace wl::playtest
