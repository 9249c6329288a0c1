/*
 * Keeps the game clock, gates scene changes and runs the frame duties, all over the variables of
 * this file. `SetSystem` puts a `SystemLoop` into the engine, which passes frames, focus changes
 * and finished loads on to the static methods. The clock is the device's time less a correction
 * that `SetTimestamp` takes from the server's answer; the same call lets the duties resume after a
 * loss of focus. `MoveScene` closes the `movable` gate and `MoveEnd` opens it again.
 */
#include "model/core/SystemMgr.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "model/core/Accumulate.h"
#include "model/core/ChargeItem.h"
#include "model/core/CounterFacts.h"
#include "model/core/PowerFactor.h"
#include "model/core/PrefsMgr.h"
#include "model/core/ResourceMgr.h"
#include "model/online/NetworkMgr.h"
#include "model/online/UnsentWrites.h"
#include "model/online/WebSocketMgr.h"
#include "model/shop/TimePackage.h"

namespace wl {

namespace {

using namespace std::chrono;

constexpr int Version = 100;
constexpr hours ServerUtcOffset = 9h;

constexpr std::pair<std::string_view, std::string_view> SceneMusic[] = {
    {SceneName::Title, "music_titlescene"},         {SceneName::Stage, "music_stagescene"},
    {SceneName::Challenge, "music_challengescene"}, {SceneName::Rescue, "music_rescuescene"},
    {SceneName::Boss, "music_bossscene"},
};
constexpr std::string_view OtherScenesMusic = "music_explorescene";
/// The beds of sound that lie under a scene's music.
constexpr std::pair<std::string_view, std::string_view> SceneAmbience[] = {{SceneName::Stage, "StageNight"}};

/// The device's clock less the server's, in seconds.
double correctionTime = 0;
bool focusCheck = true;
bool playTimeCheck = false;
double minuteStart = 0;

bool movable = true;
std::string currentScene;
int sceneIDX = SystemMgr::NoSceneIDX;

// The offset is added to the time itself, so the result reads as wall time in that zone and must
// not be taken for UTC again.
DateTime ToDateTime(double timestamp, seconds utcOffset)
{
    return DateTime(milliseconds(std::llround(timestamp * 1000)) + utcOffset);
}

DateTime ToLocalTime(double timestamp)
{
    return ToDateTime(timestamp, seconds(Time::WallClock().UtcOffset(timestamp)));
}

/// The whole seconds since 1970 of a server time.
std::optional<double> ParseServerTime(std::string_view text)
{
    const std::optional<DateTime> time = ParseInstant(text);
    if (!time) {
        Log::Warn("the server's time \"{}\" cannot be read", text);
        return std::nullopt;
    }
    return duration<double>(time->time_since_epoch()).count();
}

// The signal repeats at every run of the duties while the idle time stays over the limit. The
// setting must be an index of `Safe`, 0 to 3, since `at` throws on others.
void CheckSleep()
{
    if (PrefsMgr::GetSleepAuto() &&
        SystemMgr::GetTimestamp() - SystemMgr::_TouchTime() > SystemMgr::Safe.at(PrefsMgr::GetSleepTime()))
        SystemMgr::_OnSleep.Emit();
}

// Counts at most one minute a call, however long the gap: 150 seconds since `minuteStart` add 1,
// and the new minute starts now.
void CountPlayTime()
{
    constexpr double minute = 60;
    const double now = SystemMgr::GetTimestamp();
    if (now - minuteStart <= minute)
        return;
    minuteStart = now;
    Accumulate::AddData(Stat::PlayTime, 1);
    CounterFacts::Report(Stat::PlayTime, 1);
}

/// Ties the manager to the engine's frames, focus and scene loads, and settles combat power at each frame's end.
class SystemLoop : public Component {
    void Awake() override
    {
        Engine::Current()._OnSceneLoaded.Connect(*this, [](const std::string&) { SystemMgr::MoveEnd(); });
        Engine::Current()._OnFrameEnd.Connect(*this, [] { PowerFactor::Settle(); });
    }
    void Update() override { SystemMgr::RunDuties(); }
    void OnFocus(bool focused) override { SystemMgr::SetFocus(focused); }
};

} // namespace

void SystemMgr::SetSystem()
{
    Engine::Current().Persistent().AddChild("SystemMgr").Add<SystemLoop>();
}

int SystemMgr::GetVersion()
{
    return Version;
}

void SystemMgr::SetTimeScale(float scale)
{
    Time::SetScale(scale);
}

// Unsent writes are kept first, while the engine has not yet been told to quit.
void SystemMgr::Quit()
{
    UnsentWrites::Keep();
    Engine::Current().Quit();
}

// The connection and the posts stop before the screens hear of the restart. The title is loaded
// with `ignore`, so a scene load under way cannot hold it back.
void SystemMgr::Restart()
{
    WebSocketMgr::DisConnect();
    NetworkMgr::StopPost();
    _OnRestart.Emit();
    MoveScene(SceneName::Title, true);
}

// With the device at 1000 and the server at 990 the correction is 10, so a device time of 1060
// reads as 1050.
double SystemMgr::GetTimestamp()
{
    return Time::WallClock().Now() - correctionTime;
}

DateTime SystemMgr::GetDateTime()
{
    return ToLocalTime(GetTimestamp());
}

DateTime SystemMgr::GetServerTime()
{
    return ToDateTime(GetTimestamp(), ServerUtcOffset);
}

double SystemMgr::GetSecondsToMidnight()
{
    return duration<double>(24h - TimeOfDay(GetDateTime())).count();
}

void SystemMgr::SetTimestamp(std::string_view serverTime)
{
    if (const std::optional<double> timestamp = ParseServerTime(serverTime))
        correctionTime = Time::WallClock().Now() - *timestamp;
    // Set even when the time could not be read; otherwise one malformed answer would leave the
    // duties paused.
    focusCheck = true;
}

int SystemMgr::GetDayOfWeek(std::string_view serverTime)
{
    // A time that cannot be read gives the weekday of the game clock instead.
    return DayOfWeek(ToLocalTime(ParseServerTime(serverTime).value_or(GetTimestamp())));
}

void SystemMgr::PlayTimeCheck(bool check)
{
    playTimeCheck = check;
    if (check)
        minuteStart = GetTimestamp();
}

void SystemMgr::SetFocus(bool focus)
{
    // Regaining focus only asks for the time. `focusCheck` stays off until `SetTimestamp` runs, so
    // the duties do not work with a clock from before the pause.
    if (focus)
        NetworkMgr::Time();
    else
        focusCheck = false;
}

void SystemMgr::RunDuties()
{
    if (!focusCheck || !playTimeCheck)
        return;
    CheckSleep();
    CountPlayTime();
    for (int index = 0; index < ChargeItem::GetCnt(); ++index)
        ChargeItem::ChargeCheck(index);
    TimePackage::CheckAvailable();
}

void SystemMgr::MoveScene(std::string_view scene, bool ignore)
{
    if (!ignore && !movable)
        return;
    movable = false;
    // Must precede `PlayBGM`, which looks up the music by `currentScene`.
    currentScene = scene;
    PlayBGM();
    Engine::Current().LoadScene(currentScene);
}

void SystemMgr::MoveEnd()
{
    movable = true;
}

const std::string& SystemMgr::GetScene()
{
    return currentScene;
}

void SystemMgr::PlayBGM()
{
    const auto found = std::ranges::find_if(SceneMusic, [](const auto& entry) { return entry.first == currentScene; });
    ResourceMgr::PlayBGM(found == std::end(SceneMusic) ? OtherScenesMusic : found->second);
    const auto bed = std::ranges::find_if(SceneAmbience, [](const auto& entry) { return entry.first == currentScene; });
    ResourceMgr::PlayAmbience(bed == std::end(SceneAmbience) ? std::string_view() : bed->second);
}

int SystemMgr::GetSceneIDX()
{
    return sceneIDX;
}

void SystemMgr::SetSceneIDX(int value)
{
    sceneIDX = value;
}

// The last row is centred by its own length, the others by a full row. For 5 cells with 3 to a
// row, cell 0 lies at (-1, 0.5) and cell 4 at (0.5, -0.5). `max` must not be 0.
Vec2 SystemMgr::GetPosition(int num, int cnt, int max)
{
    const int row = num / max;
    const int lastRow = (cnt - 1) / max;
    const int lastColumn = row == lastRow ? (cnt - 1) % max : max - 1;
    return {num % max - lastColumn * 0.5f, lastRow * 0.5f - row};
}

} // namespace wl
