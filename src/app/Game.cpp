/*
 * Boots the client in the order its parts need. The device description comes first because the
 * folders are read from it, then the content, the online services, the preferences and the
 * managers, and last the opening scene. Quitting is a second path, which first lets the network
 * drain.
 */
#include "app/Game.h"

#include "app/OnlineServices.h"
#include "engine/animation/Animations.h"
#include "engine/audio/Audio.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Picture.h"
#include "engine/storage/Preferences.h"
#include "model/core/SystemMgr.h"
#include "model/online/NetworkMgr.h"

namespace wl {

Game::Game(const GameOptions& options) : _Engine(options._Clock, options._Seed)
{
    Application::Describe(options._Device);
    std::filesystem::create_directories(Application::DataFolder());
    MountContent(_Engine);
    // Added before the preferences are opened, since its constructor takes the data folder's lock:
    // a second game should stop here.
    _Engine.Persistent().AddChild("Online").Add<OnlineServices>(Application::DataFolder(), options._ServerUrl);
    Preferences::Open(Application::DataFolder() / PreferencesFile);

    // Built apart and added as one, so that they can all find each other when they wake.
    auto managers = std::make_unique<Node>();
    for (const Blueprint* layout : _Engine.Layouts().OfScene("Root"))
        layout->Instantiate(*managers);
    _Engine.Persistent().AddChild(std::move(managers));
    _Engine.LoadScene("Ready");
}

void Game::MountContent(Engine& engine)
{
    const std::filesystem::path& builtin = Application::BuiltinFolder();
    Pictures::MountAll(builtin / "textures");
    Audio::Mount(builtin / "sounds");
    Animations::Mount(builtin);
    engine.Layouts().Load(builtin / "layouts");
}

void Game::RequestQuit()
{
    // The exchange gives back the old value, so the first call goes on to drain and a second one,
    // made while that lasts, quits at once.
    if (std::exchange(_QuitRequested, true))
        return SystemMgr::Quit();
    _Engine.PauseAllBut(nullptr);
    NetworkMgr::Drain(SystemMgr::Quit);
}

} // namespace wl
