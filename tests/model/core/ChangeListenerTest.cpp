/*
 * Checks when a registry runs the listeners of a key, and in what order. A Screen appends its
 * letter to a log that it shares with the others in the test, so the text in the log is the order
 * of the calls. AddListener runs the new listener at once, and Listener runs those of one key.
 */
#include "model/core/ChangeListener.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

using Registry = ChangeListener<char>;

struct Screen : Tracked {
    Screen(std::string& log, char name) : _Log(log), _Name(name) {}

    void Draw() { _Log += _Name; }
    void DrawTwice() { _Log += {_Name, _Name}; }
    // The action is moved out before it runs, so it acts in one announcement and not in the next.
    void DrawThenAct()
    {
        Draw();
        if (const Action act = std::exchange(_Act, {}))
            act();
    }

    std::string& _Log;
    char _Name;
    Action _Act;
};

TEST(ChangeListenerTest, ASubscriptionIsItsReceiverAndOperationAndEndsWithTheReceiver)
{
    std::string log;
    Screen a(log, 'a');
    auto b = std::make_unique<Screen>(log, 'b');
    Registry::AddListener('k', a, &Screen::Draw);
    Registry::AddListener('k', *b, &Screen::Draw);
    Registry::AddListener('k', a, &Screen::Draw);
    EXPECT_EQ(std::exchange(log, {}), "aba");

    Registry::RemoveListener('k', a, &Screen::DrawTwice);
    // Of the two subscriptions of a, the earlier one ends, which leaves b before a.
    Registry::RemoveListener('k', a, &Screen::Draw);
    Registry::Listener('k');
    Registry::Listener('x');
    EXPECT_EQ(std::exchange(log, {}), "ba");

    b.reset();
    Registry::Listener('k');
    EXPECT_EQ(log, "a");
}

TEST(ChangeListenerTest, TheListMayChangeDuringAnAnnouncement)
{
    std::string log;
    Screen a(log, 'a'), b(log, 'b'), c(log, 'c');
    Registry::AddListener('m', a, &Screen::DrawThenAct);
    Registry::AddListener('m', b, &Screen::Draw);

    log.clear();
    a._Act = [&] { Registry::AddListener('m', c, &Screen::Draw); };
    Registry::Listener('m');
    EXPECT_EQ(std::exchange(log, {}), "acbc");

    a._Act = [&] { Registry::RemoveListener('m', a, &Screen::DrawThenAct); };
    Registry::Listener('m');
    EXPECT_EQ(log, "ac");
}

} // namespace
} // namespace wl
