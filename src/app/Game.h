/// The whole client, put together and about to boot. Whoever makes it steps its engine: a window, or the play-test
/// driver. The model is static, so there is one game in a process.
#pragma once

#include "engine/Application.h"
#include "engine/scene/Engine.h"

namespace wl {

struct GameOptions {
    const Clock* _Clock = nullptr;
    uint64_t _Seed = 1;
    ApplicationInfo _Device;
    std::string _ServerUrl;
};

class Game {
public:
    static constexpr std::string_view PreferencesFile = "preferences.json";

    /// Throws when the content cannot be read, or another game is using the data folder.
    explicit Game(const GameOptions& options);

    /// Makes the shipped pictures, sounds, animations and layouts known.
    static void MountContent(Engine& engine);

    Engine& GetEngine() { return _Engine; }
    /// Quits once what the player has done is on the server, or that has taken too long. Asked twice, it quits now.
    void RequestQuit();

private:
    Engine _Engine;
    bool _QuitRequested = false;
};

} // namespace wl
