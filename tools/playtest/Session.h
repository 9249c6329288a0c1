/// One run of the whole game and its backend on a virtual clock, with a player's hands and eyes. Frames wait for real
/// I/O, so one seed gives one run. Whatever goes wrong, a logged error included, is thrown.
#pragma once

#include "base/Clock.h"
#include "base/Json.h"
#include "engine/scene/Node.h"

#include <filesystem>
#include <map>
#include <set>

namespace wl {
class Display;
class Game;
namespace backend {
class Backend;
}
} // namespace wl

namespace wl::playtest {

/// The languages that the game speaks, each with the locale of a device that speaks it.
const std::map<std::string, std::string>& Languages();

struct SessionOptions {
    std::filesystem::path _DataFolder;
    std::filesystem::path _Shots;       ///< Empty to write no pictures.
    std::filesystem::path _DrawCallLog; ///< If set, each shot adds a line with its count of draw calls.
    std::filesystem::path _References;  ///< Where the key shots' pictures are kept; empty to compare none.
    bool _RenewReferences = false;      ///< Writes the key shots' pictures instead of comparing them.
    std::string _Language = "English";
    uint64_t _Seed = 1;
};

class Session : public Tracked {
public:
    /// Where prepared accounts play.
    static constexpr const char* Country = "GLB";

    /// Starts the backend only, so that an account can be prepared. `memory` is that of the run before, if any.
    explicit Session(SessionOptions options, Json memory = Json::Object());
    ~Session() override;

    /// What the next run on this data folder must know: the time, the account, and whatever else was put here.
    Json& Memory();
    VirtualClock& GetClock() { return _Clock; }
    backend::Backend& Server() { return *_Server; }
    const SessionOptions& Options() const { return _Options; }
    /// Made on first use.
    Display& GetDisplay();

    /// Makes an account on the server, and a device that has signed in to it.
    void CreateAccount(const std::string& name);
    bool HasPreparedAccount() const { return _Memory.Has("Account"); }
    /// The player who is signed in, or else the prepared one.
    int64_t Account() const;

    void Launch();
    bool IsLaunched() const { return _Game != nullptr; }
    /// From a launch or a restart, through the title, until the stage can be played.
    void PlayToStage();
    /// Closes the window, as it were, and waits for the game to end.
    void Quit();
    bool HasQuit() const;

    /// Whether the frames that follow are drawn. They are not unless told; a shot draws what the player would see, and
    /// the hand moves on drawn frames, so that it finds everything where a player would.
    void SetDrawn(bool drawn) { _Drawn = drawn; }
    /// Nothing happens once the game has quit.
    void Frame();
    void Run(double seconds);
    /// Tells whether the condition came to hold within that much game time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// Runs until the writes queued so far have been answered.
    void Sync();

    /// Waits for the widget to appear, settle and be within reach, and gives a point on it. "x,y" is that point.
    Vec2 Reach(const std::string& place);
    void Tap(Vec2 point);
    void Tap(const std::string& place) { Tap(Reach(place)); }
    /// Moves the pointer there from where it is, at a hand's pace.
    void Glide(Vec2 to);

    /// Brings up to date what undrawn frames left out of the picture, so that what is read is what the player would
    /// see.
    void CatchUp();
    /// Writes the picture, given a folder for shots, and reports what a player should never see, and a key shot that no
    /// longer looks like its reference. That is counted rather than thrown, so that one run shows all that is to be
    /// mended.
    void Shot(const std::string& name, bool key = false);
    int ShotFaults() const { return _Memory["Faults"].AsInt(); }

private:
    /// Runs the frames of `look` drawn.
    void WhileLooking(const Action& look);
    Vec2 WaitToReach(const std::string& place);

    SessionOptions _Options;
    Json _Memory;
    VirtualClock _Clock;
    std::unique_ptr<backend::Backend> _Server;
    std::unique_ptr<Display> _Display;
    std::unique_ptr<Game> _Game;
    std::set<std::string> _MissingTexts;
    bool _Drawn = false;
};

} // namespace wl::playtest
