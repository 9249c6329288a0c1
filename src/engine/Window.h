/// Runs the engine for a person: a window, its events, sound, the clipboard and a steady frame rate.
#pragma once

#include "base/Ref.h"

#include <filesystem>
#include <memory>

union SDL_Event;

namespace wl {

class Display;
class Engine;

class Window : public Tracked {
public:
    /// Throws when there is no display to open it on.
    explicit Window(const std::string& title);
    ~Window() override;

    /// Returns when the engine quits. Closing the window only calls `onClose`, so that the game can finish first.
    void Run(Engine& engine, const Action& onClose);
    /// Writes the frame last shown, as a PNG.
    void SavePng(const std::filesystem::path& file);

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleFinger(const SDL_Event& event);
    void FollowKeyboard();

    std::unique_ptr<Display> _Display;
};

} // namespace wl
