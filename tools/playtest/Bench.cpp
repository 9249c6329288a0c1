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
#include "playtest/Finder.h"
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
/// A busy machine slows some rounds; their median is what the game needs.
constexpr int Rounds = 5;
constexpr int FramesPerRound = DrawnFrames / Rounds;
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
    for (int i = 0; i < FramesPerRound; ++i)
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

/// Each round's processor time for `frame` over that of the floor, measured in turn, so that both see the same load.
std::vector<double> OverFloor(Display& display, const Action& frame)
{
    std::vector<double> ratios;
    for (int round = 0; round < Rounds; ++round) {
        const double measured = ProcessorSeconds(frame);
        ratios.push_back(measured / ProcessorSeconds([&] { FloorFrame(display); }));
    }
    return ratios;
}

double Median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    const std::size_t half = samples.size() / 2;
    return samples.size() % 2 ? samples[half] : (samples[half - 1] + samples[half]) / 2;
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
        // The first boss of a mini-game explains it, and waits for the player before the cast.
        if (FindShown("BattleGuideMgr"))
            session.Tap("BattleGuideMgr/Accept");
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

double ResidentMegabytes()
{
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void MeasureUndrawn(Session& session, Json& figures)
{
    StartLateGame(session);
    for (int round = 0; round < Rounds; ++round) {
        const double seconds = SimulatedSeconds / Rounds;
        AddSample(figures, "sim_speed", seconds / WallSeconds([&] { session.Run(seconds); }));
    }
}

Launch MeasureSimulation(Session& session, Json& figures)
{
    MeasureUndrawn(session, figures);
    return Launch::Last;
}

Launch MeasureStage(Session& session, Json& figures)
{
    MeasureUndrawn(session, figures);

    session.SetDrawn(true);
    Display& display = session.GetDisplay();
    DrawnFrame(session); // The first frame of each kind reads its pictures.
    FloorFrame(display);
    int drawCalls = 0;
    const std::vector<double> stage = OverFloor(display, [&] {
        DrawnFrame(session);
        drawCalls = std::max(drawCalls, display.DrawCalls());
    });
    for (const double ratio : stage)
        AddSample(figures, "frame_vs_floor", ratio);
    AddSample(figures, "stage_draw_calls", drawCalls);

    ChangeScene(session, SceneName::Stage); // Whoever meets a boss has seen the stage start, and has its pictures.
    for (int round = 0; round < Rounds; ++round) {
        ChangeScene(session, SceneName::Boss);
        AddSample(figures, "scene_change_frames", ChangeScene(session, SceneName::Stage) * FramesPerSecond);
    }

    SleepMgr::Instance().Show();
    session.Run(FadeSeconds);
    DrawnFrame(session);
    const double gold = Item::GetValue(Item::Gold);
    for (const double ratio : OverFloor(display, [&] { DrawnFrame(session); }))
        AddSample(figures, "sleep_vs_stage", ratio / Median(stage));
    // A sleep screen that stopped the fishing would be cheap for the wrong reason.
    if (Item::GetValue(Item::Gold) <= gold)
        throw Error("The cat catches nothing under the sleep screen");
    AddSample(figures, "rss_drawn_mb", ResidentMegabytes());
    return Launch::Last;
}

/// The costliest screen: the monthly pass's reward over the attendance board, over the stage.
Launch MeasureAttendance(Session& session, Json& figures)
{
    if (!session.HasPreparedAccount()) {
        PrepareAccount(session, "early");
        RunSteps(session, TestsFolder() / "bench" / "attendance-due.steps");
        RunStep(session, "restart after 24h");
        return Launch::Again;
    }
    RunStep(session, "stage");
    RunStep(session, "until shown RewardMgr/Cells/0");
    session.Run(FadeSeconds);
    session.SetDrawn(true);
    Display& display = session.GetDisplay();
    DrawnFrame(session);
    FloorFrame(display);
    for (const double ratio : OverFloor(display, [&] { DrawnFrame(session); }))
        AddSample(figures, "attendance_vs_floor", ratio);
    return Launch::Last;
}

Launch MeasureList(Session& session, Json& figures)
{
    PrepareAccount(session, "late");
    RunSteps(session, TestsFolder() / "bench" / "full-zodiac-bag.steps");
    session.SetDrawn(true);
    constexpr Vec2 dragStep{0, 30};
    DrawnFrame(session);
    // Down and back up, so that the list never reaches its end.
    for (int round = 0; round < Rounds; ++round) {
        double longest = 0;
        for (int frame = 0; frame < FramesPerSecond / 2; ++frame) {
            Input::FeedMove(Input::Position() + dragStep * (round % 2 ? -1.0f : 1.0f));
            longest = std::max(longest, WallSeconds([&] { DrawnFrame(session); }));
        }
        AddSample(figures, "list_scroll_frames", longest * FramesPerSecond);
    }
    return Launch::Last;
}

Launch MeasureMemory(Session& session, Json& figures)
{
    constexpr double hour = 3600;
    StartLateGame(session);
    session.Run(hour);
    const double first = ResidentMegabytes();
    session.Run(7 * hour);
    AddSample(figures, "rss_mb", ResidentMegabytes());
    AddSample(figures, "rss_growth", ResidentMegabytes() / first);
    return Launch::Last;
}

/// The first launch only downloads. In each later one, a frame takes its sixtieth of a second, or longer if it must,
/// until the cat casts; then the cat meets its first boss, whose pictures and layouts have not been read yet.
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
        session.SetDrawn(true);
        for (int frame = 0; !casting(); ++frame) {
            if (frame == 3 * DrawnFrames)
                throw Error("The cat does not cast");
            const double taken = WallSeconds([&] { DrawnFrame(session); });
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / FramesPerSecond - taken));
        }
    };
    AddSample(figures, "start_s", WallSeconds(start));
    AddSample(figures, "scene_change_cold_frames", ChangeScene(session, SceneName::Boss) * FramesPerSecond);
    const bool last = figures["samples"]["start_s"].Size() == Rounds;
    if (last)
        return Launch::Last;
    session.Quit();
    return Launch::Again;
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

/// Each figure as the median of its samples, and beside them all, the lowest and highest sample of each.
Json Summary(const Json& samples)
{
    Json figures = Json::Object(), spread = Json::Object();
    for (const auto& [name, values] : samples.Members()) {
        std::vector<double> list;
        for (const Json& value : values)
            list.push_back(value.AsDouble());
        figures.Set(name, Rounded(Median(list)));
        if (list.size() > 1)
            spread.Set(name, Json::Array({Rounded(std::ranges::min(list)), Rounded(std::ranges::max(list))}));
    }
    return figures.Set("spread", spread);
}

using Measure = Launch (*)(Session&, Json&);

/// The part that times the undrawn game alone, which the stage's times too, and so runs only when named.
constexpr std::string_view UndrawnAlone = "undrawn";
/// The part that counts the draw calls of every tour's shots, which runs after the others.
constexpr std::string_view ToursPart = "tours";
/// Each one plays in processes of its own.
constexpr std::array<std::pair<std::string_view, Measure>, 7> Measures{{{UndrawnAlone, MeasureSimulation},
                                                                        {"stage", MeasureStage},
                                                                        {"attendance", MeasureAttendance},
                                                                        {"list", MeasureList},
                                                                        {"memory", MeasureMemory},
                                                                        {"start", MeasureStart},
                                                                        {"server", MeasureServer}}};

} // namespace

void AddSample(Json& figures, std::string_view name, double value)
{
    Json samples = figures["samples"];
    Json values = samples[name];
    samples.Set(name, values.Add(value));
    figures.Set("samples", samples);
}

std::vector<std::string> BenchParts()
{
    std::vector<std::string> names;
    names.reserve(Measures.size() + 1);
    for (const auto& [name, measure] : Measures)
        names.emplace_back(name);
    names.emplace_back(ToursPart);
    return names;
}

Json RunBench(const SessionOptions& options, const std::vector<std::string>& parts)
{
    const auto wanted = [&](std::string_view name) {
        return parts.empty() ? name != UndrawnAlone : std::ranges::count(parts, name) > 0;
    };
    // The figures are gathered in a file, since each part runs in processes of its own.
    const ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "figures.json";
    const auto read = [&] { return Json::Parse(TryReadFile(file).value_or("{}")); };
    for (const auto& [name, measure] : Measures) {
        if (!wanted(name))
            continue;
        const auto play = [&](Session& session) {
            Json figures = read();
            const Launch next = measure(session, figures);
            WriteFileAtomic(file, figures.Dump());
            return next;
        };
        if (!PlayLaunches(options, play))
            throw Error("The benchmark could not be played");
    }
    Json figures = read();
    if (wanted(ToursPart))
        AddSample(figures, "busiest_draw_calls", BusiestDrawCalls(options, folder.Path() / "draw-calls"));
    // The server's figures come with their medians and spread already.
    Json summary = Summary(figures["samples"]), spread = summary["spread"];
    for (const auto& [name, value] : figures.Members()) {
        if (name == "spread") {
            for (const auto& [figure, range] : value.Members())
                spread.Set(figure, range);
        } else if (name != "samples") {
            summary.Set(name, value);
        }
    }
    return summary.Set("spread", spread);
}

} // namespace wl::playtest
