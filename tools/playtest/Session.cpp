/*
 * Plays the whole game against its own backend, frame by frame on a virtual clock. Launch builds
 * the game; then Frame moves the clock on, steps the engine and throws the first logged error. The
 * waits are loops over Frame, so their timeouts count game time, not wall time. Reach, Tap and
 * Glide work within WhileLooking, which turns drawing on for their frames. _Memory carries the
 * time, the account and the counts to the next run. An account is prepared before Launch, and what
 * steps the game comes after it.
 */
#include "playtest/Session.h"

#include "app/Game.h"
#include "backend/Backend.h"
#include "base/Folders.h"
#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/storage/Preferences.h"
#include "model/core/Player.h"
#include "model/online/CSVMgr.h"
#include "model/online/NetworkMgr.h"
#include "playtest/Audit.h"
#include "playtest/Finder.h"
#include "playtest/References.h"
#include "sdk/local/DeviceFile.h"

#include <fstream>

namespace wl::playtest {
namespace {

constexpr double ReachTimeout = 12;
constexpr double ServerTimeout = 60;
constexpr float SettledSpeed = 1.5f; ///< Units a frame.
constexpr float HandSpeed = 24;

std::string LocaleOf(const std::string& language)
{
    if (!Languages().contains(language))
        throw Error("The game does not speak {}", language);
    return Languages().at(language);
}

// Reads "640,360" as the point (640, 360): stof stops at the comma, and the second number starts
// behind it. Without a comma the place is a widget's name and gives nothing; with a comma but no
// number, stof throws.
std::optional<Vec2> ParsePoint(const std::string& place)
{
    const size_t comma = place.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    return Vec2(std::stof(place), std::stof(place.substr(comma + 1)));
}

} // namespace

const std::map<std::string, std::string>& Languages()
{
    static const std::map<std::string, std::string> locales = {{"Korean", "ko_KR"},
                                                               {"English", "en_US"},
                                                               {"Japanese", "ja_JP"},
                                                               {"ChineseSimplified", "zh_CN"},
                                                               {"ChineseTraditional", "zh_TW"},
                                                               {"Indonesian", "id_ID"}};
    return locales;
}

// Members are built in the order of their declaration, so _Memory is there for _Clock to resume
// the time of the run before, and _Clock outlives _Server, which takes it.
Session::Session(SessionOptions options, Json memory)
    : _Options(std::move(options)), _Memory(std::move(memory)),
      _Clock(_Memory["Now"].TryDouble().value_or(VirtualClock::DefaultStart)),
      _Server(std::make_unique<backend::Backend>(_Clock, _Options._DataFolder, ShareFolder() / "served"))
{
    // The game waits for each answer, so its thread may as well serve the request.
    _Server->ServeOnCallersThread(true);
    Network::SetLockStep(true, [&server = *_Server] { return server.Serve(); });
    Preferences::Open(_Options._DataFolder / Game::PreferencesFile);
    CSVMgr::_OnMissing.Connect(*this, [this](std::string_view key) {
        if (LooksLikeKey(key))
            _MissingTexts.emplace(key);
    });
}

Session::~Session()
{
    // Set again without a serving function, because the constructor's refers to _Server, which is
    // about to be destroyed with the other members.
    Network::SetLockStep(true);
}

// The time is stamped at this call, so a copy taken before further frames holds an old one.
Json& Session::Memory()
{
    return _Memory.Set("Now", _Clock.Now());
}

Display& Session::GetDisplay()
{
    if (!_Display)
        _Display = std::make_unique<Display>(DisplayOptions{._Offscreen = true});
    return *_Display;
}

void Session::CreateAccount(const std::string& name)
{
    // The device holds the guest's secret, as it would after signing in, so that it can sign in again once the
    // token has lapsed.
    DeviceFile device(_Options._DataFolder);
    const backend::Backend::NewPlayer player =
        _Server->CreatePlayer(Country, name, device.GetSecret(ProviderType::Guest));
    device.SetToken(player._PlatformToken);
    device.SetProvider(ProviderType::Guest);
    _Memory.Set("Account", player._Account);
}

int64_t Session::Account() const
{
    const int64_t signedIn = Json(Player::GetIDX()).AsLong();
    return signedIn > 0 ? signedIn : _Memory["Account"].AsLong();
}

void Session::Launch()
{
    Preferences::Save();
    const int launches = _Memory["Launches"].AsInt();
    _Memory.Set("Launches", launches + 1);
    // The launches are counted in _Memory, so a restart gets a seed of its own that a repeated run
    // gets too: with seed 1, the first launch uses 1 and the second 1 + 2^32 = 4294967297.
    _Game = std::make_unique<Game>(
        GameOptions{._Clock = &_Clock,
                    ._Seed = _Options._Seed + (uint64_t(launches) << 32),
                    ._Device = {_Options._DataFolder, ShareFolder() / "builtin", LocaleOf(_Options._Language)},
                    ._ServerUrl = _Server->Url()});
    Frame();
}

void Session::PlayToStage()
{
    // This condition plays as well: Tap and the inner RunUntil run frames while the outer wait is
    // checking it. An offer still open after that is tapped again at the next check.
    const auto playable = [&] {
        const Engine& engine = _Game->GetEngine();
        if (engine.SceneName() == "Title" && FindShown("OneButtonMgr")) {
            Tap("OneButtonMgr/Cancel"); // The offer to download the pictures.
            RunUntil([] { return !FindShown("OneButtonMgr"); }, ReachTimeout);
        }
        return engine.SceneName() == "Stage" && !engine.IsLoadingScene() &&
               std::ranges::none_of(std::array{"LoadingMgr", "WaitingMgr", "AnimationMgr"},
                                    [](const char* cover) { return FindShown(cover); });
    };
    if (!RunUntil(playable, ServerTimeout))
        throw Error("The stage did not start. In scene {} these are open: {}", _Game->GetEngine().SceneName(),
                    OpenScreens());
}

void Session::Quit()
{
    _Game->RequestQuit();
    if (!RunUntil([&] { return HasQuit(); }, ServerTimeout))
        throw Error("The game did not quit");
}

bool Session::HasQuit() const
{
    return _Game->GetEngine().IsQuitting();
}

void Session::Frame()
{
    Engine& engine = _Game->GetEngine();
    const double seconds = 1.0 / engine.TargetFrameRate();
    _Clock.Advance(seconds);
    engine.SetDrawn(_Drawn);
    // After the quit only the engine stands still; the clock has already advanced, so a wait in
    // RunUntil can still run out.
    if (!HasQuit())
        engine.Step(static_cast<float>(seconds));
    if (const std::vector<std::string> errors = Log::TakeErrors(); !errors.empty())
        throw Error("An error was logged: {}", errors.front());
}

void Session::Run(double seconds)
{
    RunUntil([] { return false; }, seconds);
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the time, so one that already holds runs no frame. The slack
    // of 0.0001 s absorbs rounding: at 60 frames a second, Run(0.5) ends after 30 frames even if
    // their sum falls a hair short of 0.5.
    for (const double end = _Clock.Now() + seconds - 1e-4; !condition(); Frame())
        if (_Clock.Now() >= end)
            return false;
    return true;
}

void Session::Sync()
{
    // Shared with the callback, which may outlive this call when the wait ends by a quit or the
    // timeout.
    const auto stored = std::make_shared<bool>(false);
    NetworkMgr::AfterStored([stored] { *stored = true; });
    RunUntil([&] { return *stored || HasQuit(); }, ServerTimeout);
}

void Session::WhileLooking(const Action& look)
{
    // The former setting is put back rather than false, also when look throws, so that drawing
    // turned on by SetDrawn or an outer call stays on.
    const bool drawn = std::exchange(_Drawn, true);
    _Game->GetEngine().CatchUp();
    try {
        look();
    } catch (...) {
        _Drawn = drawn;
        throw;
    }
    _Drawn = drawn;
}

Vec2 Session::Reach(const std::string& place)
{
    if (const std::optional<Vec2> point = ParsePoint(place))
        return *point;
    Vec2 reached;
    WhileLooking([&] { reached = WaitToReach(place); });
    return reached;
}

Vec2 Session::WaitToReach(const std::string& place)
{
    std::optional<Vec2> last;
    std::string obstacle;
    // Holds when two checks running found a point and it moved less than 1.5 units between them:
    // from x 100 to 103 the wait goes on, from 103 to 104 it ends. At first sight, or after the
    // widget was hidden, there is no earlier point, so one more frame is needed. If PointOn gives
    // no point, obstacle stays as that call left it.
    const auto reached = [&] {
        const Node* node = FindShown(place);
        const std::optional<Vec2> before = std::exchange(last, node ? PointOn(*node, obstacle) : std::nullopt);
        if (!node)
            obstacle = "it is not shown; open are: " + OpenScreens();
        else if (last)
            obstacle = "it keeps moving";
        return last && before && Distance(*last, *before) < SettledSpeed;
    };
    if (!RunUntil(reached, ReachTimeout))
        throw Error("{} cannot be reached: {}", place, obstacle);
    return *last;
}

void Session::Tap(Vec2 point)
{
    WhileLooking([&] {
        Input::FeedPress(point);
        Frame();
        Frame();
        Input::FeedRelease(point);
        Frame();
    });
}

void Session::Glide(Vec2 to)
{
    WhileLooking([&] {
        // A way of 60 units takes three frames, to 24, 48 and 60. The loop ends on exact equality,
        // so MoveTowards must return the target itself for the last stretch.
        for (Vec2 at = Input::Position(); at != to; Frame())
            Input::FeedMove(at = MoveTowards(at, to, HandSpeed));
    });
}

void Session::CatchUp()
{
    if (_Game)
        _Game->GetEngine().CatchUp();
}

void Session::Shot(const std::string& name, bool key)
{
    CatchUp(); // What is checked is what the player would see.
    const bool compared = key && !_Options._References.empty();
    // A comparison reads this frame back further down, so it has to be drawn even when no picture
    // is written.
    if (!_Options._Shots.empty() || !_Options._DrawCallLog.empty() || compared) {
        _Game->GetEngine().Draw(GetDisplay().BeginFrame());
        GetDisplay().EndFrame();
    }
    if (!_Options._DrawCallLog.empty())
        std::ofstream(_Options._DrawCallLog, std::ios::app) << GetDisplay().DrawCalls() << '\n';
    if (!_Options._Shots.empty()) {
        std::filesystem::create_directories(_Options._Shots);
        GetDisplay().SavePng(_Options._Shots / (name + ".png"));
    }
    std::vector<std::string> faults = AuditScreen(_MissingTexts);
    if (compared) {
        const std::filesystem::path reference = _Options._References / (name + ".png");
        if (_Options._RenewReferences)
            RenewReference(GetDisplay().ReadFrame(), reference);
        else if (std::optional<std::string> fault = CompareWithReference(GetDisplay().ReadFrame(), reference))
            faults.push_back(std::move(*fault));
    }
    for (const std::string& fault : faults) {
        Log::Warn("shot {}: {}", name, fault);
        _Memory.Set("Faults", ShotFaults() + 1);
    }
}

} // namespace wl::playtest
