#include "engine/render/Display.h"

#include "base/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <SDL.h>

#include <numeric>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end. Once it is unloaded, what its globals held looks leaked.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif

namespace wl {
namespace {

constexpr Vec2 ScreenSize{ScreenWidth, ScreenHeight};
constexpr SDL_Color Backdrop{0x0C, 0x0B, 0x24, 0xFF};
constexpr float SmallestScale = 0.25f;

/// SDL's video, for as long as this lives.
struct Video {
    explicit Video(bool offscreen)
    {
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw Error("cannot reach the display: {}", SDL_GetError());
        // With no display SDL falls back on a driver that shows nothing, and the game would play on unseen.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw Error("there is no display to open a window on");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// As large as leaves room for the desktop's bars and the window's title.
float FirstScale()
{
    constexpr float ShareOfDesktop = 0.9f, LargestScale = 1.5f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return 0.5f;
    return std::clamp(ShareOfDesktop * std::min(desktop.w / ScreenWidth, desktop.h / ScreenHeight), SmallestScale,
                      LargestScale);
}

SDL_Window* OpenWindow(const DisplayOptions& options)
{
    const Vec2 size = ScreenSize * (options._Offscreen ? options._OffscreenScale : FirstScale());
    SDL_Window* window = SDL_CreateWindow(options._Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          int(std::round(size.x)), int(std::round(size.y)),
                                          options._Offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw Error("cannot open a window: {}", SDL_GetError());
    if (!options._Offscreen)
        SDL_SetWindowMinimumSize(window, int(ScreenWidth * SmallestScale), int(ScreenHeight * SmallestScale));
    return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer)
        throw Error("cannot draw in the window: {}", SDL_GetError());
    return renderer;
}

/// The largest rect of the game's shape in the middle of an area.
SDL_Rect Letterbox(int width, int height)
{
    const Vec2 size = ScreenSize * std::min(width / ScreenWidth, height / ScreenHeight);
    const int w = std::max(1, int(std::round(size.x))), h = std::max(1, int(std::round(size.y)));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

/// From units to the coordinates, y down, in which `view` is given.
Affine UnitsTo(const SDL_Rect& view)
{
    return {{view.w / ScreenWidth, 0}, {0, -view.h / ScreenHeight}, {view.x + view.w / 2.0f, view.y + view.h / 2.0f}};
}

Affine UnitsToWindow(SDL_Window* window)
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return UnitsTo(Letterbox(width, height));
}

/// The colours of the margins round the game in a window of another shape: the night sky, darker at the top, stars,
/// and a frame of ink and violet.
constexpr SDL_Color MarginTop{0x10, 0x0F, 0x33, 0xFF}, MarginBottom{0x2A, 0x24, 0x66, 0xFF};
constexpr SDL_Color FrameInk{0x23, 0x20, 0x4A, 0xFF}, FrameViolet{0x6C, 0x63, 0xD9, 0xFF}, Star{0xFF, 0xF6, 0xE5, 0xFF};
constexpr int MarginBands = 48, StarsPerScreen = 90;

/// Paints the area round `game`, which the game's own drawing may have strayed into.
void DrawMargins(SDL_Renderer* renderer, const SDL_Rect& game, int width, int height)
{
    const SDL_Rect margins[] = {{0, 0, game.x, height},
                                {game.x + game.w, 0, width - game.x - game.w, height},
                                {game.x, 0, game.w, game.y},
                                {game.x, game.y + game.h, game.w, height - game.y - game.h}};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (int band = 0; band < MarginBands; ++band) {
        const float t = (band + 0.5f) / MarginBands;
        const auto mix = [t](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); };
        SDL_SetRenderDrawColor(renderer, mix(MarginTop.r, MarginBottom.r), mix(MarginTop.g, MarginBottom.g),
                               mix(MarginTop.b, MarginBottom.b), SDL_ALPHA_OPAQUE);
        const int top = height * band / MarginBands, bottom = height * (band + 1) / MarginBands;
        for (const SDL_Rect& margin : margins) {
            SDL_Rect strip{margin.x, std::max(margin.y, top), margin.w, 0};
            strip.h = std::min(margin.y + margin.h, bottom) - strip.y;
            if (strip.w > 0 && strip.h > 0)
                SDL_RenderFillRect(renderer, &strip);
        }
    }

    // The same sky at every size: the stars are laid out on the game's height, a fixed pattern and no dice.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const int unit = std::max(1, game.h / 320);
    const int count = StarsPerScreen * std::max(width, height) / std::max(1, game.h);
    uint32_t hash = 0x9E3779B9u;
    for (int star = 0; star < count; ++star) {
        hash = hash * 1664525u + 1013904223u;
        const int x = static_cast<int>((hash >> 8) % static_cast<uint32_t>(std::max(1, width)));
        hash = hash * 1664525u + 1013904223u;
        const int y = static_cast<int>((hash >> 8) % static_cast<uint32_t>(std::max(1, height)));
        const SDL_Point point{x, y};
        if (SDL_PointInRect(&point, &game) == SDL_TRUE)
            continue;
        // One in three is a bright twinkle of two crossed bars, the rest dots.
        SDL_SetRenderDrawColor(renderer, Star.r, Star.g, Star.b, static_cast<Uint8>(70 + hash % 150));
        if (hash % 3 == 0) {
            const SDL_Rect twinkle[] = {{x - unit, y, 3 * unit, unit}, {x, y - unit, unit, 3 * unit}};
            SDL_RenderFillRects(renderer, twinkle, static_cast<int>(std::size(twinkle)));
        } else {
            const SDL_Rect dot{x, y, unit, unit};
            SDL_RenderFillRect(renderer, &dot);
        }
    }

    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    const int ink = std::max(2, game.h / 320), violet = std::max(1, game.h / 640);
    const auto frame = [renderer, &game](int from, int thickness, SDL_Color color) {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        const SDL_Rect sides[] = {
            {game.x - from - thickness, game.y - from - thickness, thickness, game.h + 2 * (from + thickness)},
            {game.x + game.w + from, game.y - from - thickness, thickness, game.h + 2 * (from + thickness)},
            {game.x - from, game.y - from - thickness, game.w + 2 * from, thickness},
            {game.x - from, game.y + game.h + from, game.w + 2 * from, thickness}};
        SDL_RenderFillRects(renderer, sides, static_cast<int>(std::size(sides)));
    };
    frame(0, ink, FrameInk);
    frame(ink, violet, FrameViolet);
}

} // namespace

struct Display::State {
    bool _Offscreen;
    Video _Video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _Window;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> _Renderer;
    Atlas _Atlas;
    DrawList _List;
    Canvas _Canvas;
    SDL_Rect _Viewport{};

    explicit State(const DisplayOptions& options)
        : _Offscreen(options._Offscreen), _Video(_Offscreen), _Window(OpenWindow(options), SDL_DestroyWindow),
          _Renderer(OpenRenderer(_Window.get()), SDL_DestroyRenderer), _Atlas(_Renderer.get()),
          _List(_Renderer.get(), _Atlas), _Canvas(_Atlas, _List)
    {
    }

    void Draw() const
    {
        SDL_Renderer* renderer = _Renderer.get();
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        const bool whole = _Viewport.w == width && _Viewport.h == height;
        // The margins are painted over whatever lies there, so only the game's part needs a colour first.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        if (const std::optional<Color>& fill = _List.Filled()) {
            const auto byte = [](float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * 255)); };
            SDL_SetRenderDrawColor(renderer, byte(fill->r), byte(fill->g), byte(fill->b), SDL_ALPHA_OPAQUE);
            // A clear ignores the viewport, so it may only paint what the game fills.
            if (whole)
                SDL_RenderClear(renderer);
            else
                SDL_RenderFillRect(renderer, &_Viewport);
        } else {
            // A software renderer writes every pixel of a clear, some twentieth of a stage frame's work, so what the
            // game hides with opaque pictures goes without.
            SDL_SetRenderDrawColor(renderer, Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
            const std::vector<SDL_Rect> bare = _List.Uncovered();
            const int bareArea = std::accumulate(bare.begin(), bare.end(), 0,
                                                 [](int sum, const SDL_Rect& rect) { return sum + rect.w * rect.h; });
            if (2 * bareArea > _Viewport.w * _Viewport.h)
                SDL_RenderClear(renderer);
            else if (!bare.empty())
                SDL_RenderFillRects(renderer, bare.data(), int(bare.size()));
        }
        _List.Submit();
        if (!whole)
            DrawMargins(renderer, _Viewport, width, height);
    }

    Image Read(const SDL_Rect& area) const
    {
        // Showing a frame gives its pixels away.
        if (!_Offscreen)
            Draw();
        Image image(area.w, area.h);
        if (SDL_RenderReadPixels(_Renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, image._Pixels.data(), image.Pitch()) !=
            0)
            throw Error("cannot read the frame: {}", SDL_GetError());
        return image;
    }
};

Display::Display(const DisplayOptions& options) : _State(std::make_unique<State>(options)) {}

Display::~Display() = default;

Canvas& Display::BeginFrame()
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_State->_Renderer.get(), &width, &height);
    _State->_Viewport = Letterbox(width, height);
    _State->_Atlas.BeginFrame();
    _State->_List.Begin(_State->_Viewport);
    return _State->_Canvas;
}

void Display::EndFrame()
{
    _State->_List.End();
    _State->Draw();
    if (_State->_Offscreen)
        SDL_RenderFlush(_State->_Renderer.get());
    else
        SDL_RenderPresent(_State->_Renderer.get());
}

int Display::DrawCalls() const
{
    return _State->_List.BatchCount();
}

Image Display::ReadFrame()
{
    Image image = _State->Read(_State->_Viewport);
    for (Pixel& pixel : image._Pixels)
        pixel.a = SDL_ALPHA_OPAQUE;
    return image;
}

void Display::SavePng(const std::filesystem::path& file)
{
    ReadFrame().SavePng(file);
}

Color Display::ReadPixel(Vec2 point)
{
    const Vec2 at = UnitsTo(_State->_Viewport).Apply(point);
    const Pixel pixel = _State->Read({int(at.x), int(at.y), 1, 1}).At(0, 0);
    return Color::Hex(pixel.r << 16 | pixel.g << 8 | pixel.b);
}

Vec2 Display::ToUnits(Vec2 windowPoint) const
{
    return UnitsToWindow(Window()).Inverse().Apply(windowPoint);
}

Vec2 Display::ToWindow(Vec2 point) const
{
    return UnitsToWindow(Window()).Apply(point);
}

SDL_Window* Display::Window() const
{
    return _State->_Window.get();
}

} // namespace wl
