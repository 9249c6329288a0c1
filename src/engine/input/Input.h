/// The pointer, the wheel and the keys. The host feeds events in; the next frame hands them to the widgets, and
/// anything may poll the state that they leave. Points are in screen units.
#pragma once

#include "base/Ref.h"
#include "engine/Math.h"

#include <span>
#include <string>

namespace wl {

class Node;
class Widget;

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the mouse while its button is down.
struct Touch {
    int _Id = 0;
    TouchPhase _Phase = TouchPhase::Began;
    Vec2 _Position{0, 0};
    Vec2 _Delta{0, 0}; ///< In this frame.
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Copy, Paste };

/// What has the keyboard: the text field being edited.
class KeyboardTarget {
public:
    virtual void Type(const std::string& text) = 0;
    /// What an input method is still composing.
    virtual void Compose(const std::string& text) = 0;
    virtual void PressKey(Key key) = 0;
    virtual void LoseKeyboard() = 0;

protected:
    ~KeyboardTarget() = default;
};

class Input {
public:
    /// In the order in which they came down. One that ended stays for that frame.
    static std::span<const Touch> Touches();
    /// The first pointer: whether it is held, and whether it went down or up in this frame.
    static bool IsDown();
    static bool WentDown();
    static bool WentUp();
    /// Where the first pointer is, or last was.
    static Vec2 Position();
    /// The wheel's sign in this frame; away from the player is 1.
    static int Wheel();
    /// The back key went down in this frame, and nothing has intercepted it.
    static bool BackPressed();

    /// Gives the back key to `handler` while its owner's node is active; the latest comes first.
    static void InterceptBack(Node& owner, Action handler);
    static void GiveKeyboard(Widget& widget, KeyboardTarget& target);
    static void ReleaseKeyboard();
    /// The widget that has the keyboard, if any.
    static Widget* KeyboardOwner();

    static void FeedPress(Vec2 point, int id = 0);
    static void FeedMove(Vec2 point, int id = 0);
    static void FeedRelease(Vec2 point, int id = 0);
    static void FeedWheel(float amount);
    static void FeedKey(Key key);
    static void FeedText(std::string text);
    static void FeedComposition(std::string text);

private:
    friend class Engine;
    static void Reset();
    static void Dispatch(Node& root);
    /// Releases whatever is held, with no click.
    static void CancelPointers();
};

} // namespace wl
