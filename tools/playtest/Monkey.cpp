#include "playtest/Monkey.h"

#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/scene/Engine.h"
#include "engine/scene/View.h"
#include "engine/time/Time.h"
#include "model/core/Accumulate.h"
#include "model/online/RequestQueue.h"
#include "playtest/Finder.h"
#include "playtest/Launches.h"
#include "playtest/Ledger.h"
#include "playtest/Tour.h"

#include <csignal>
#include <deque>
#include <numeric>
#include <random>
#include <thread>

namespace wl::playtest {
namespace {

constexpr double LongestOverlay = 90; ///< Seconds, on a sound network.
constexpr double CheckInterval = 45;
constexpr double LongestDrain = 10; ///< Seconds, for what the queue holds at a check.
constexpr int ChecksUndrained = 4;  ///< In a row, on a sound network, before the queue counts as stuck.
constexpr size_t MovesShown = 30;

std::string QueuedPaths()
{
    std::string paths;
    for (const Request& request : RequestQueue::GetAll())
        paths += fmt::format("{}{} {}", paths.empty() ? "" : ", ", request._Url, request._Tag);
    return paths;
}

class Monkey {
public:
    Monkey(Session& session, uint64_t seed) : _Session(session), _Ledger(session), _Dice(seed) {}
    ~Monkey() { Network::SetFaultHook({}); }

    /// Until the time is up or the game has quit.
    void Play(double seconds);
    std::string LastMoves() const;

private:
    struct Target {
        std::string _Path;
        Vec2 _Point;
    };

    double Roll(double from, double to) { return from + (to - from) * double(_Dice() % 1'000'000) / 1e6; }
    bool Chance(double share) { return Roll(0, 1) < share; }
    Vec2 AnyPoint() { return Vec2(Roll(-0.5, 0.5), Roll(-0.5, 0.5)) * Vec2(ScreenWidth, ScreenHeight); }
    Target PickTarget();
    void Note(const std::string& move);

    void Move();
    void Type();
    void Disturb();
    void StartOutage();
    void CheckOverlays();
    void CheckState();

    Session& _Session;
    Ledger _Ledger;
    std::mt19937_64 _Dice;
    std::map<std::string, int> _Visits;
    std::deque<std::string> _Moves;
    double _OutageEnd = 0;
    double _LastUncovered = 0;
    int _Undrained = 0;
};

void Monkey::Note(const std::string& move)
{
    _Moves.push_back(fmt::format("    {:7.1f}s {}\n", Time::UnscaledElapsed(), move));
    if (_Moves.size() > MovesShown)
        _Moves.pop_front();
}

std::string Monkey::LastMoves() const
{
    return std::accumulate(_Moves.begin(), _Moves.end(), std::string());
}

/// What has seldom been pressed is likelier, so that the monkey gets deep into the screens.
Monkey::Target Monkey::PickTarget()
{
    const View view(Engine::Current().Root());
    Target picked{"nothing", AnyPoint()};
    double total = 0;
    for (const View::Item& item : view.Items()) {
        const Vec2 point = item.ScreenBox().Intersection(item._Clip).Centre();
        if (!item._Widget->TakesPointer() || view.HitTest(point) != item._Widget)
            continue;
        const std::string path = item._Widget->GetNode().Path();
        const double weight = (path.ends_with("QuitMgr/Visible/Sheet/Accept") ? 0.02 : 1) / (1 + _Visits[path]);
        if (Chance(weight / (total += weight)))
            picked = {path, point};
    }
    ++_Visits[picked._Path];
    return picked;
}

void Monkey::Type()
{
    const std::string texts[] = {"Mochi",
                                 "고양이",
                                 "ねこ{0}",
                                 "[FF0000]red",
                                 "'; DROP TABLE T_Item;--",
                                 " ",
                                 "99999999999",
                                 std::string(300, 'w')};
    const std::string& text = texts[_Dice() % std::size(texts)];
    Note("type " + text.substr(0, 30));
    Input::FeedText(text);
    if (Chance(0.5))
        Input::FeedKey(Chance(0.5) ? Key::Enter : Key::Backspace);
}

void Monkey::Move()
{
    if (Input::KeyboardOwner() && Chance(0.7))
        return Type();
    const double kind = Roll(0, 1);
    if (kind < 0.07) {
        Note("back");
        return Input::FeedKey(Key::Back);
    }
    const Target target = kind < 0.12 ? Target{"anywhere", AnyPoint()} : PickTarget();
    if (kind < 0.82) {
        const bool twice = Chance(0.2);
        Note((twice ? "double tap " : "tap ") + target._Path);
        for (int i = 0; i <= twice; ++i)
            _Session.Tap(target._Point);
    } else if (kind < 0.85) {
        Note("wheel " + target._Path);
        Input::FeedMove(target._Point);
        Input::FeedWheel(Chance(0.5) ? 1 : -1);
    } else {
        Note((kind < 0.92 ? "hold " : "drag ") + target._Path);
        Input::FeedPress(target._Point);
        _Session.Run(kind < 0.92 ? Roll(0.3, 2) : 0.02);
        if (kind >= 0.92)
            _Session.Glide(AnyPoint());
        else if (Chance(0.2))
            Input::FeedKey(Key::Back);
        Input::FeedRelease(Input::Position());
    }
}

void Monkey::StartOutage()
{
    const double share = Chance(0.2) ? 1 : 0.3;
    _OutageEnd = Time::UnscaledElapsed() + Roll(2, 35);
    Note(fmt::format("{:.0f}% of requests fail until {:.1f}s", 100 * share, _OutageEnd));
    Network::SetFaultHook([this, share](std::string_view, std::string_view) -> NetFault {
        using Kind = NetFault::Kind;
        constexpr Kind kinds[] = {Kind::Drop, Kind::LoseAnswer, Kind::Garble, Kind::None};
        if (Time::UnscaledElapsed() > _OutageEnd || !Chance(share))
            return {};
        return {kinds[_Dice() % std::size(kinds)], Roll(0, 4)};
    });
    if (Chance(0.3))
        Network::DropSockets();
}

void Monkey::Disturb()
{
    if (Chance(0.004))
        StartOutage();
    if (!Chance(0.004))
        return;
    const double away = std::pow(10, Roll(1, 5.5));
    Note(fmt::format("away for {:.0f}s", away));
    Engine::Current().SetFocus(false);
    _Session.Frame();
    _Session.GetClock().Advance(away);
    Engine::Current().SetFocus(true);
}

void Monkey::CheckOverlays()
{
    // A dialog or a sheet of the platform may wait over them for as long as the player likes.
    const bool covered = (FindShown("WaitingMgr") || FindShown("LoadingMgr") || FindShown("AnimationMgr")) &&
                         !FindShown("SdkSheet") && !FindShown("SdkVideo");
    if (!covered)
        _LastUncovered = Time::UnscaledElapsed();
    else if (Time::UnscaledElapsed() > std::max(_LastUncovered, _OutageEnd) + LongestOverlay)
        throw Error("An overlay is stuck; open are: {}", OpenScreens());
}

/// Only the stage will do: a side mode borrows the chapter and stage without sending them.
void Monkey::CheckState()
{
    const auto onStage = [] { return Engine::Current().SceneName() == "Stage" && !Engine::Current().IsLoadingScene(); };
    if (!onStage())
        return;
    Ledger::CheckBalances();
    const bool sound = Time::UnscaledElapsed() > _OutageEnd + LongestOverlay;
    if (!_Session.RunUntil([] { return RequestQueue::GetAll().empty(); }, LongestDrain)) {
        if (sound && ++_Undrained == ChecksUndrained)
            throw Error("The request queue has not drained on a sound network; it holds {}", QueuedPaths());
        return;
    }
    _Undrained = 0;
    if (onStage() && !_Session.HasQuit())
        _Ledger.CheckStored();
}

void Monkey::Play(double seconds)
{
    for (double nextCheck = CheckInterval; Time::UnscaledElapsed() < seconds && !_Session.HasQuit();) {
        Move();
        Disturb();
        _Session.Run(Chance(0.02) ? Roll(2, 12) : Chance(0.3) ? 0.02 : Roll(0.1, 0.6));
        CheckOverlays();
        if (Time::UnscaledElapsed() > std::min(nextCheck, seconds)) {
            CheckState();
            nextCheck += CheckInterval;
        }
    }
}

/// The kill comes from a thread of its own, so that it can fall in the middle of anything.
void KillAfter(std::chrono::microseconds delay)
{
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        std::raise(SIGKILL);
    }).detach();
}

} // namespace

bool PlayMonkey(const SessionOptions& options, double minutes)
{
    return PlayLaunches(options, [&](Session& session) {
        constexpr const char* accounts[] = {nullptr, "mid", "late"};
        const int launches = session.Memory()["Launches"].AsInt();
        if (const char* account = accounts[options._Seed % std::size(accounts)]; account && launches == 0)
            PrepareAccount(session, account);

        const double left = minutes * 60 - session.Memory()["Played"].AsDouble();
        Monkey monkey(session, options._Seed * 1000 + uint64_t(launches));
        try {
            session.Launch();
            monkey.Play(left);
        } catch (const std::exception& error) {
            throw Error("{}Seed {}: {}", monkey.LastMoves(), options._Seed, error.what());
        }
        session.Memory().Set("Played", session.Memory()["Played"].AsDouble() + Time::UnscaledElapsed());
        if (Time::UnscaledElapsed() < left)
            return Launch::Again;
        fmt::print("Seed {}: the game held for {} minutes in {} launches\n", options._Seed, minutes, launches + 1);
        return Launch::Last;
    });
}

bool PlayKills(const SessionOptions& options, int count)
{
    return PlayLaunches(options, [&](Session& session) {
        constexpr Stat tally = Stat::Artifact_Upgrade;
        constexpr uint64_t longestWait = 700'000; // Microseconds.
        const int kills = session.Memory()["Kills"].AsInt();
        const int answered = session.Memory()["Answered"].AsInt();
        const auto scheduleKill = [&] {
            session.Memory().Set("Kills", kills + 1);
            ExpectKill(session);
            KillAfter(
                std::chrono::microseconds(std::mt19937_64(options._Seed * 1000 + uint64_t(kills))() % longestWait));
        };
        const auto write = [&] {
            Accumulate::SetData(tally, Accumulate::GetData(tally) + 1, true);
            session.Sync();
            session.Memory().Set("Answered", Accumulate::GetData(tally));
            ExpectKill(session);
        };
        if (!session.HasPreparedAccount())
            PrepareAccount(session, "late");

        // Every other kill counts from the launch, and the rest from an answered write, however slow the machine.
        if (kills < count && kills % 2 == 0)
            scheduleKill();
        session.Launch();
        session.PlayToStage();
        if (Accumulate::GetData(tally) < answered)
            throw Error("After kill {} there are {} writes of {} answered", kills, Accumulate::GetData(tally),
                        answered);
        if (kills == count) {
            fmt::print("{} kills, {} answered writes, none lost\n", kills, answered);
            return Launch::Last;
        }
        write();
        if (kills % 2 == 1)
            scheduleKill();
        for (;;)
            write();
    });
}

} // namespace wl::playtest
