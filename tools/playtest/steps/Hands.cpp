/// The steps of a player's hands, and of passing time.
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "playtest/Finder.h"
#include "playtest/Tour.h"
#include "scenes/core/DynamicScroll.h"

namespace wl::playtest {
namespace {

/// A person lets a screen open before the next move.
constexpr double Pause = 0.3;

// In the order of Key.
WL_ENUM(KeyName, Back, Enter, Backspace, Delete, Left, Right, Home, End, Copy, Paste)

void Press(Session& session, Words& words)
{
    Input::FeedPress(session.Reach(words.Text()));
    session.Frame();
}

void Release(Session& session, Words&)
{
    Input::FeedRelease(Input::Position());
    session.Frame();
}

/// A drag may end on something that takes no presses.
void Move(Session& session, Words& words)
{
    const std::string place = words.Text();
    session.Glide(place.find(',') != std::string::npos ? session.Reach(place) : GetShown(place).ScreenPosition());
}

const Step press("press", Press), release("release", Release), move("move", Move);

/// With a count, the taps after the first follow at once and land on whatever is there.
const Step tap("tap", [](Session& session, Words& words) {
    const Vec2 point = session.Reach(words.Text());
    for (int count = words.AtEnd() ? 1 : words.Int(); count > 0; --count)
        session.Tap(point);
    session.Run(Pause);
});

const Step hold("hold", [](Session& session, Words& words) {
    Press(session, words);
    session.Run(words.Duration());
    Release(session, words);
});

const Step drag("drag", [](Session& session, Words& words) {
    Press(session, words);
    while (!words.AtEnd())
        Move(session, words);
    Release(session, words);
});

const Step wheel("wheel", [](Session& session, Words& words) {
    Input::FeedMove(session.Reach(words.Text()));
    Input::FeedWheel(static_cast<float>(words.Number()));
    session.Run(Pause);
});

const Step scroll("scroll", [](Session& session, Words& words) {
    const std::string path = words.Text();
    session.Reach(path);
    GetShown(path).Get<DynamicScroll>().ShowRow(words.Int());
    session.Frame();
});

const Step type("type", [](Session& session, Words& words) {
    if (!Input::KeyboardOwner())
        throw Error("No field has the keyboard");
    Input::FeedText(words.Text());
    session.Frame();
});

const Step key("key", [](Session& session, Words& words) {
    Input::FeedKey(static_cast<Key>(words.Enum<KeyName>()));
    session.Frame();
});

const Step back("back", [](Session& session, Words&) {
    Input::FeedKey(Key::Back);
    session.Run(Pause);
});

const Step focus("focus", [](Session& session, Words& words) {
    Engine::Current().SetFocus(words.Text() == "on");
    session.Frame();
});

const Step wait("wait", [](Session& session, Words& words) { session.Run(words.Duration()); });

const Step skip(
    "skip", [](Session& session, Words& words) { session.GetClock().Advance(words.Duration()); }, Step::Prepares);

} // namespace
} // namespace wl::playtest
