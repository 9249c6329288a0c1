#pragma once

#include "base/Signal.h"
#include "engine/Math.h"
#include "model/core/DateTime.h"
#include "model/core/SceneName.h"
#include "model/core/Stat.h"

#include <array>
#include <string>
#include <string_view>

namespace wl {

/// The application's services: the game clock, scene changes, the duties of every frame, and the texts of numbers,
/// durations and stats.
class SystemMgr {
public:
    /// The idle seconds before the power-save screen, by the setting `SleepTime`.
    static constexpr std::array<int, 4> Safe = {300, 600, 1800, 3600};
    static constexpr int NoSceneIDX = -1;

    /// Start-up, once a run.
    static void SetSystem();
    /// The build's number, which the server's is compared with.
    static int GetVersion();
    static void SetTimeScale(float scale);
    /// Ends the game at once. When the player asks for it, wrap it in `NetworkMgr::Drain`; likewise `Restart`.
    static void Quit();
    /// Back to the title, whatever is going on.
    static void Restart();

    /// The game clock, in seconds since 1970: the device's, corrected to the server's at the last sync.
    static double GetTimestamp();
    /// The game clock in the device's time zone, and in the server's (UTC+9).
    static DateTime GetDateTime();
    static DateTime GetServerTime();
    static double GetSecondsToMidnight();
    /// Takes "yyyy-MM-ddTHH:mm:ss.fffZ". A malformed time keeps the correction that there is.
    static void SetTimestamp(std::string_view serverTime);
    /// The weekday of a server time in the device's time zone; Sunday is 0.
    static int GetDayOfWeek(std::string_view serverTime);

    /// Switches the frame's duties on or off. Switching on starts a new minute of play.
    static void PlayTimeCheck(bool check);
    /// The duties pause from a loss of focus until the time sync that the return asks for is answered.
    static void SetFocus(bool focus);
    /// The frame's duties: power-save, play time, recharges and expiries.
    static void RunDuties();

    /// Dropped while another scene loads, unless `ignore`.
    static void MoveScene(std::string_view scene, bool ignore = false);
    static void MoveEnd();
    /// The scene last asked for.
    static const std::string& GetScene();
    /// Plays that scene's music.
    static void PlayBGM();
    /// The explore hub's tab of the side mode being played, kept across the scene change.
    static int GetSceneIDX();
    static void SetSceneIDX(int value);

    /// Where cell `num` of `cnt` lies, in cells, with `max` to a row and the whole centred.
    static Vec2 GetPosition(int num, int cnt, int max);

    /// From 1000 on, two decimals and a letter code ("1.5A"). Below it, whole with `round` and two decimals without.
    static std::string GetDoubleString(double input, bool round);
    /// The code of a power of 1000: 1 is "A", 27 is "AA".
    static std::string GetCode(int length);
    /// A duration in its `cnt` largest units; empty when it is negative.
    static std::string GetTime(double seconds, int cnt);
    /// The seconds and tenths of a cool-down: "5.3".
    static std::string GetTimeSec(double seconds);
    /// A stat's value after the colour code `color`. Without `trans`, attack and health are written out in full.
    static std::string StatString(Stat stat, double value, std::string_view color = {}, bool trans = true);
    /// A random value, both ends included, with as many decimals as the stat shows.
    static double StatRandom(Stat stat, float minValue, float maxValue);

    /// The power-save screen answers with the time of the last press, and opens on the signal.
    static inline Query<double()> _TouchTime{[] { return GetTimestamp(); }};
    static inline Signal<> _OnSleep;
    /// The game is going back to the title: every open screen closes.
    static inline Signal<> _OnRestart;
};

} // namespace wl
