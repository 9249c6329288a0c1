/*
 * Hosts the game in an SDL window: it feeds input to the engine, steps and draws it, and paces the
 * frames. Run does this in a loop on the calling thread, passing events to Handle before each step
 * so that the step sees fresh input. The constructor also makes the window answer the
 * Application's requests for web pages and the clipboard; those connections end with the window.
 */
#include "engine/Window.h"

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Widget.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace wl {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

/// After a stall the game goes on from where it was rather than leap ahead.
constexpr float LongestFrame = 0.1f;

std::optional<Key> KeyOf(const SDL_Keysym& key)
{
    // Either Ctrl or the GUI key counts, which covers Command on a Mac. Without one, C and V give
    // no key and arrive only as text.
    const bool command = key.mod & (KMOD_CTRL | KMOD_GUI);
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_c: return command ? std::optional(Key::Copy) : std::nullopt;
    case SDLK_v: return command ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
    }
}

std::string ClipboardText()
{
    // SDL hands over an allocated copy that has to be released with SDL_free, on every path.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

/// An address may come from a server, and the desktop would as gladly open a file or start a program.
void OpenWebPage(const std::string& url)
{
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        Log::Warn("Not a web address: \"{}\"", url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warn("Could not open {}: {}", url, SDL_GetError());
}

} // namespace

Window::Window(const std::string& title)
{
    // SDL would otherwise mimic a mouse for each touch, and a finger would be fed twice, as Handle
    // takes both kinds of event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window forward also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    _Display = std::make_unique<Display>(DisplayOptions{title});
    // Text input stays off until FollowKeyboard finds a field that wants it.
    SDL_StopTextInput();
    Audio::OpenDevice();
    Application::_OnOpenURL.Connect(*this, OpenWebPage);
    Application::_OnSetClipboard.Connect(*this, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    Application::_GetClipboard.Answer(*this, ClipboardText);
}

Window::~Window()
{
    // Runs before the members are destroyed, so the audio device closes while the display still
    // exists.
    Audio::CloseDevice();
}

void Window::Run(Engine& engine, const Action& onClose)
{
    // Closing the window only calls onClose; the loop ends when the engine says that it is
    // quitting.
    SteadyClock::time_point last = SteadyClock::now();
    SteadyClock::time_point due = last;
    while (!engine.IsQuitting()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            event.type == SDL_QUIT ? onClose() : Handle(event, engine);

        const SteadyClock::time_point now = SteadyClock::now();
        engine.SetDrawn(engine.HasFocus());
        // The exchange yields the previous time and stores the present one. A stall of two seconds
        // steps by 0.1, and the lower limit keeps the step above zero.
        engine.Step(std::clamp(Duration(now - std::exchange(last, now)).count(), 1e-4f, LongestFrame));
        FollowKeyboard();
        // A minimised window still steps, but nothing is drawn. Focus is read again here, so a
        // change made during the step counts.
        if (engine.HasFocus()) {
            engine.Draw(_Display->BeginFrame());
            _Display->EndFrame();
        }

        const Duration frame(1.0f / float(engine.TargetFrameRate()));
        // Counting from the last due time, not from now, makes up for small oversleeps. At 60
        // frames a second a frame is due about every 16.7 ms; after one that took 50 ms, due
        // becomes now, so the missed frames are dropped instead of rushed through.
        due = std::max(due + std::chrono::duration_cast<SteadyClock::duration>(frame), SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

void Window::SavePng(const std::filesystem::path& file)
{
    _Display->SavePng(file);
}

void Window::Handle(const SDL_Event& event, Engine& engine)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const Vec2 point = _Display->ToUnits({event.button.x, event.button.y});
            event.type == SDL_MOUSEBUTTONDOWN ? Input::FeedPress(point) : Input::FeedRelease(point);
        }
        break;
    case SDL_MOUSEMOTION: Input::FeedMove(_Display->ToUnits({event.motion.x, event.motion.y})); break;
    case SDL_MOUSEWHEEL: Input::FeedWheel(float(event.wheel.y)); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    case SDL_TEXTEDITING: Input::FeedComposition(event.edit.text); break;
    case SDL_KEYDOWN:
        // Back and Enter act once per press however long they are held, while the other keys
        // repeat, as for deleting or moving through text.
        if (const std::optional<Key> key = KeyOf(event.key.keysym);
            key && !(event.key.repeat && (key == Key::Back || key == Key::Enter)))
            Input::FeedKey(*key);
        break;
    case SDL_WINDOWEVENT:
        // A window that is merely in the background plays on.
        if (const bool seen = !(SDL_GetWindowFlags(_Display->Window()) & SDL_WINDOW_MINIMIZED);
            seen != engine.HasFocus())
            engine.SetFocus(seen);
        break;
    default: break;
    }
}

void Window::HandleFinger(const SDL_Event& event)
{
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // A touch pad moves the mouse.
    int width = 0, height = 0;
    SDL_GetWindowSize(_Display->Window(), &width, &height);
    // SDL gives finger positions as fractions of the window, from 0 to 1, so they are scaled to
    // its size first.
    const Vec2 point = _Display->ToUnits(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(width, height));
    // The mask keeps 24 bits, so the id fits an int and runs from 1 to 16777216.
    const int id = 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF); // 0 is the mouse.
    if (event.type == SDL_FINGERDOWN)
        Input::FeedPress(point, id);
    else if (event.type == SDL_FINGERUP)
        Input::FeedRelease(point, id);
    else
        Input::FeedMove(point, id);
}

void Window::FollowKeyboard()
{
    const Widget* field = Input::KeyboardOwner();
    // Nothing to do while the field and SDL agree, so this is cheap to call each frame.
    if ((field != nullptr) == bool(SDL_IsTextInputActive()))
        return;
    if (!field)
        return SDL_StopTextInput();
    // An input method shows its candidates beside this.
    const Node& node = field->GetNode();
    // Units have y up and the window has y down, so the first corner is the upper left and the
    // second the lower right, which keeps the size positive.
    const Vec2 corner = _Display->ToWindow(node.ScreenPosition() + node.Size() * Vec2(-0.5f, 0.5f));
    const Vec2 size = _Display->ToWindow(node.ScreenPosition() + node.Size() * Vec2(0.5f, -0.5f)) - corner;
    SDL_Rect area{int(corner.x), int(corner.y), int(size.x), int(size.y)};
    // Set before input starts, so that the input method opens in the right place.
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

} // namespace wl
