#pragma once

#include "engine/Math.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;

namespace wl {

class Canvas;
struct Image;

struct DisplayOptions {
    std::string _Title;
    bool _Offscreen = false;   ///< Needs no display server.
    float _OffscreenScale = 1; ///< Pixels a unit.
};

/// The window, or a surface that nobody sees. It shows 720 x 1280 units whatever its size, with bars where its shape
/// differs. It starts SDL's video (and so its events); polling them and pacing the frames is the caller's job.
class Display {
public:
    /// Throws if no window or renderer can be had.
    explicit Display(const DisplayOptions& options);
    ~Display();

    Canvas& BeginFrame();
    /// Draws and shows what the canvas was given.
    void EndFrame();
    /// How many batches the last frame took.
    int DrawCalls() const;

    /// The last ended frame, without the bars, opaque. It waits for the drawing to finish.
    Image ReadFrame();
    /// Writes the last ended frame, without the bars.
    void SavePng(const std::filesystem::path& file);
    /// The colour of the last ended frame at a point in units. It waits for the drawing to finish.
    Color ReadPixel(Vec2 point);

    /// Between window coordinates, as in SDL's mouse events, and units.
    Vec2 ToUnits(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 point) const;
    SDL_Window* Window() const;

private:
    struct State;
    std::unique_ptr<State> _State;
};

} // namespace wl
