/*
 * Queues what the host feeds in and runs it in `Dispatch`, once a frame, so polled pointer and
 * wheel state changes at one point of the frame. The first pointer to go down drives the
 * `PointerRouter` until it is released; others show up only as touches. Keys go to the keyboard's
 * owner, or else the back key goes to the latest handler with an active owner, or else it sets a
 * flag. All of this lives in the one `state`.
 */
#include "engine/input/Input.h"

#include "base/Log.h"
#include "engine/input/PointerRouter.h"

namespace wl {
namespace {

struct BackHandler {
    Ref<Node> _Owner;
    Action _Handler;
};

struct InputState {
    std::vector<Action> _Queue;
    // Set by `Dispatch` before any event runs, since `Press` and `Release` need it.
    Node* _Root = nullptr;

    std::vector<Touch> _Touches;
    std::optional<int> _First; ///< The pointer that presses widgets.
    PointerRouter _Router;
    Vec2 _Position{0, 0};
    bool _WentDown = false;
    bool _WentUp = false;
    float _Wheel = 0;
    bool _Back = false;

    std::vector<BackHandler> _BackHandlers;
    Ref<Widget> _KeyboardOwner;
    // Not cleared with its owner, so use it only after finding that there is an owner.
    KeyboardTarget* _Keyboard = nullptr;
} state;

// An ended touch stays listed for its frame, so an id pressed again at once is there twice; this
// finds the live one. The pointer holds only until a touch is added or removed.
Touch* HeldTouch(int id)
{
    const auto touch = std::ranges::find_if(
        state._Touches, [id](const Touch& held) { return held._Id == id && held._Phase != TouchPhase::Ended; });
    return touch == state._Touches.end() ? nullptr : &*touch;
}

void Move(Vec2 point, int id)
{
    // With no pointer held, any id passes, so a hovering mouse moves the position too. While one
    // is held, only that one does.
    if (state._First.value_or(id) == id)
        state._Position = point;
    Touch* touch = HeldTouch(id);
    if (!touch || touch->_Position == point)
        return;
    // Adds up over the frame: moves from 0 to 3 and on to 5 give 5.
    touch->_Delta += point - std::exchange(touch->_Position, point);
    if (touch->_Phase == TouchPhase::Stationary)
        touch->_Phase = TouchPhase::Moved;
}

void Press(Vec2 point, int id)
{
    if (HeldTouch(id))
        return;
    state._Touches.push_back({id, TouchPhase::Began, point});
    if (state._First)
        return;
    state._First = id;
    state._Position = point;
    state._WentDown = true;
    state._Router.Press(*state._Root, point);
}

void Release(int id, bool click)
{
    if (Touch* touch = HeldTouch(id))
        touch->_Phase = TouchPhase::Ended;
    // Also returns if no pointer is held, as an empty optional differs from any id.
    if (state._First != id)
        return;
    state._First.reset();
    state._WentUp = true;
    // `Dispatch` drags only after the whole queue, when this pointer is gone, so the way to the
    // release point is reported here.
    state._Router.Drag(*state._Root, state._Position);
    state._Router.Release(click ? state._Root : nullptr, state._Position);
}

void PressKey(Key key)
{
    if (Input::KeyboardOwner())
        return state._Keyboard->PressKey(key);
    if (key != Key::Back)
        return;
    for (const BackHandler& back : state._BackHandlers | std::views::reverse)
        if (back._Owner && back._Owner->IsActiveInHierarchy())
            return Action(back._Handler)();
    state._Back = true;
}

} // namespace

std::span<const Touch> Input::Touches()
{
    return state._Touches;
}
bool Input::IsDown()
{
    return state._First.has_value();
}
bool Input::WentDown()
{
    return state._WentDown;
}
bool Input::WentUp()
{
    return state._WentUp;
}
Vec2 Input::Position()
{
    return state._Position;
}
int Input::Wheel()
{
    return (state._Wheel > 0) - (state._Wheel < 0);
}
bool Input::BackPressed()
{
    return state._Back;
}

void Input::InterceptBack(Node& owner, Action handler)
{
    // Keeps one handler per owner and drops those whose owner is gone. Registering again moves an
    // owner to the front of the order.
    std::erase_if(state._BackHandlers, [&](const BackHandler& old) { return !old._Owner || &*old._Owner == &owner; });
    state._BackHandlers.push_back({owner, std::move(handler)});
}

void Input::GiveKeyboard(Widget& widget, KeyboardTarget& target)
{
    if (KeyboardOwner() != &widget)
        ReleaseKeyboard();
    state._KeyboardOwner = widget;
    state._Keyboard = &target;
}

void Input::ReleaseKeyboard()
{
    // The owner is cleared before it is told, so a call back into here from `LoseKeyboard` does
    // nothing.
    if (std::exchange(state._KeyboardOwner, {}))
        state._Keyboard->LoseKeyboard();
}

Widget* Input::KeyboardOwner()
{
    return state._KeyboardOwner.Get();
}

void Input::FeedPress(Vec2 point, int id)
{
    state._Queue.emplace_back([=] { Press(point, id); });
}

void Input::FeedMove(Vec2 point, int id)
{
    state._Queue.emplace_back([=] { Move(point, id); });
}

void Input::FeedRelease(Vec2 point, int id)
{
    // `Release` takes no point of its own, so the move must be queued first.
    FeedMove(point, id);
    state._Queue.emplace_back([=] { Release(id, true); });
}

void Input::CancelPointers()
{
    state._Queue.emplace_back([] {
        // Goes through a copy, as `Release` runs widget code on the way.
        for (const Touch& touch : std::vector(state._Touches))
            Release(touch._Id, false);
    });
}

void Input::FeedWheel(float amount)
{
    state._Queue.emplace_back([=] { state._Wheel += amount; });
}

void Input::FeedKey(Key key)
{
    state._Queue.emplace_back([=] { PressKey(key); });
}

void Input::FeedText(std::string text)
{
    state._Queue.emplace_back([text = std::move(text)] {
        if (KeyboardOwner())
            state._Keyboard->Type(text);
    });
}

void Input::FeedComposition(std::string text)
{
    state._Queue.emplace_back([text = std::move(text)] {
        if (KeyboardOwner())
            state._Keyboard->Compose(text);
    });
}

void Input::Reset()
{
    state = {};
}

void Input::Dispatch(Node& root)
{
    state._Root = &root;
    state._WentDown = state._WentUp = state._Back = false;
    state._Wheel = 0;
    // Touches that ended in the last frame have been visible for that frame and go now.
    std::erase_if(state._Touches, [](const Touch& touch) { return touch._Phase == TouchPhase::Ended; });
    for (Touch& touch : state._Touches) {
        touch._Phase = TouchPhase::Stationary;
        touch._Delta = {0, 0};
    }

    // The queue is taken out first, so events fed by a handler wait for the next frame.
    for (const Action& event : std::exchange(state._Queue, {}))
        Guarded(event);
    if (state._First)
        state._Router.Drag(root, state._Position);
    if (Wheel() != 0)
        PointerRouter::Wheel(root, state._Position, Wheel());
}

} // namespace wl
