/*
 * Exercises the game's chat client against the real backend, with extra raw sockets playing other
 * people. The fixture joins channel KOR1 as Tom and turns each chat line, board notice and channel
 * change into a text in _Heard, which the tests compare. Time passes in one-second frames that
 * pump the network and then update the chat manager. What goes out is seen only after a later
 * frame, so sends are followed by a run before anything is expected.
 */
#include "base/FloodGate.h"
#include "engine/net/WebSocket.h"
#include "model/core/PrefsMgr.h"
#include "model/online/BoardText.h"
#include "model/online/WebSocketMgr.h"
#include "tests/Mutator.h"
#include "tests/online/Fixture.h"

namespace wl {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Chat : public OnlineTest {
protected:
    // The preferences and the name are set before connecting, since country and channel together
    // pick the first channel: "KOR" and 1 give KOR1.
    Chat()
    {
        PrefsMgr::SetCountry("KOR");
        PrefsMgr::SetChannel(1);
        PrefsMgr::SetChannelChange(false);
        Player::SetName("Tom");
        WebSocketMgr::_OnTalk.Connect(
            _Listener, [this](const ChatLine& line) { _Heard.push_back(line._Name + ":" + line._Chat); });
        WebSocketMgr::_OnBoard.Connect(_Listener, [this](const BoardNotice& notice) {
            // Reads the second value, so a notice with fewer than two must be dropped before it
            // gets here.
            _Heard.push_back(notice._BoardIDX + ":" + std::to_string(notice._BoardValue[1]));
        });
        WebSocketMgr::_OnChannelChanged.Connect(_Listener, [this] { _Heard.push_back("cleared"); });
        WebSocketMgr::Connect();
        Run(2);
    }

    // Disconnects while _Heard, which the handlers write to, and the backend of the base class
    // still exist.
    ~Chat() override { WebSocketMgr::DisConnect(); }

    /// One frame a second.
    static void Run(int seconds)
    {
        for (int frame = 0; frame < seconds; ++frame) {
            Network::Pump(1);
            WebSocketMgr::Update(1);
        }
    }

    // Speaks through the backend itself, without a socket of its own. The traffic has to be
    // announced before the frame that is to deliver it.
    void PeerSays(const char* channel, const std::string& payload)
    {
        _Backend->Say(channel, Json::Parse(payload));
        Network::ExpectSocketTraffic();
        Run(1);
    }

    // The text goes into the JSON as it is, so it must hold nothing that needs escaping, such as a
    // quote.
    static std::string Line(const std::string& text)
    {
        return R"({"type":"chat","ID":"9","Rank":"3","profile":0,"name":"Peer","chat":")" + text + "\"}";
    }

    std::vector<std::string> _Heard;
    Tracked _Screen;
};

TEST_F(Chat, LinesReachTheirChannelTheSenderIncludedAndTheBoardOutlastsAChange)
{
    WebSocketMgr::Chat(1, "hello");
    Run(1);
    // Tom is in KOR1 here, so this line for KOR0 must not show up in _Heard.
    PeerSays("KOR0", Line("elsewhere"));
    WebSocketMgr::ChangeChannel(0);
    Run(1);
    PeerSays("KOR1", Line("left behind"));
    PeerSays("KOR0", Line("welcome"));
    WebSocketMgr::Board("Gacha_Zodiac", "Tom", {3, 4});
    Run(1);
    EXPECT_THAT(_Heard, ElementsAre("Tom:hello", "cleared", "Peer:welcome", "Gacha_Zodiac:4"));
}

TEST_F(Chat, WorksWhenFramesDoNotWaitForTheNetwork)
{
    Network::SetLockStep(false);
    WebSocketMgr::Chat(1, "hello");
    // Out of lock-step the number of turns the line needs is not fixed, so the loop waits for the
    // line itself. It pumps zero seconds, so no game time passes.
    while (_Heard.empty()) {
        Network::Pump(0);
        WebSocketMgr::Update(0);
    }
    EXPECT_THAT(_Heard, ElementsAre("Tom:hello"));
}

TEST_F(Chat, APeersBadMessagesAreDroppedAndAnOversizedOneCutsOnlyItsSender)
{
    WebSocket peer(_ChatUrl + "/Server");
    // The payload is pasted in unquoted, so "not json" spoils the whole frame and not just its
    // message.
    const auto publish = [&](const std::string& payload) {
        peer.Send(R"({"type":"chat","channelId":"KOR1","msg":)" + payload + "}");
    };
    peer.Connect();
    Run(1);
    // The peer has not joined KOR1 yet, so even this well-formed line is dropped.
    publish(Line("before joining"));
    peer.Send(R"({"type":"join","channelIds":["KOR1"]})");
    publish("not json");
    publish(R"({"type":"chat","Rank":"first","profile":0})");
    publish(R"({"type":"board","boardIDX":"Gacha_Zodiac","boardValue":[1]})");
    publish(R"({"type":"dance"})");
    publish(Line("fine"));
    Run(1);
    EXPECT_THAT(_Heard, ElementsAre("Peer:fine"));

    // The 3000 letters put the frame over the size limit: the server closes this peer, while Tom's
    // own connection goes on.
    publish(Line(std::string(3000, 'a')));
    WebSocketMgr::Chat(1, "still here");
    Run(1);
    EXPECT_FALSE(peer.IsOpen());
    EXPECT_THAT(_Heard, ElementsAre("Peer:fine", "Tom:still here"));
}

TEST_F(Chat, TheServerHoldsAFlooderToTheGamesLimitAndOnlyTheFlooder)
{
    WebSocket flooder(_ChatUrl + "/Server"), other(_ChatUrl + "/Server");
    flooder.Connect();
    other.Connect();
    Run(1);
    for (WebSocket* peer : {&flooder, &other})
        peer->Send(R"({"type":"join","channelIds":["KOR1"]})");
    const auto say = [](WebSocket& peer, const std::string& text) {
        peer.Send(R"({"type":"chat","channelId":"KOR1","msg":)" + Line(text) + "}");
    };
    // Sends twice the quick limit at once, and the first five get through. The other peer's single
    // line shows that the count is kept per sender. Lines from two sockets may arrive in either
    // order, hence the unordered match.
    for (int line = 0; line < 2 * FloodGate::MaxQuickLines; ++line)
        say(flooder, std::to_string(line));
    say(other, "other");
    Network::ExpectSocketTraffic();
    Run(1);
    EXPECT_THAT(_Heard, UnorderedElementsAre("Peer:0", "Peer:1", "Peer:2", "Peer:3", "Peer:4", "Peer:other"));

    _Heard.clear();
    // Counting the advances alone, the first line comes two seconds before the silence ends and
    // the second one second after it (-2 + 3 = 1). The first, being refused, does not start the
    // silence anew.
    Advance(FloodGate::SilenceSeconds - 2);
    say(flooder, "still silenced");
    Network::ExpectSocketTraffic();
    Run(1);
    Advance(3);
    say(flooder, "heard again");
    Network::ExpectSocketTraffic();
    Run(1);
    EXPECT_THAT(_Heard, ElementsAre("Peer:heard again"));
}

TEST_F(Chat, OutlastsMutatedFrames)
{
    const Json frames = Json::Parse(R"([
        {"type":"join","channelIds":["KOR1","KOR99"]}, {"type":"leave","channelIds":["KOR0"]},
        {"type":"chat","channelId":"KOR1","msg":)" +
                                    Line("hello") + R"(},
        {"type":"chat","channelId":"KOR99",
         "msg":{"type":"board","boardIDX":"Tier","boardName":"Peer","boardValue":[1,2]}}])");
    // A second subscriber turns the notices into board text, so mutated boards also pass through
    // the code that reads their values.
    WebSocketMgr::_OnBoard.Connect(_Screen, [](const BoardNotice& notice) { GetBoardText(notice); });
    WebSocket peer(_ChatUrl + "/Server");
    peer.Connect();
    Run(1);
    Mutator mutator;
    for (int round = 0; round < 200; ++round) {
        for (const Json& frame : frames)
            peer.Send(mutator.MutateDump(frame));
        Network::ExpectSocketTraffic();
        Run(1);
        Advance(FloodGate::QuickSeconds); // within the flood limit
    }
    EXPECT_GT(_Heard.size(), 10) << "few frames got as far as the game";
    EXPECT_TRUE(peer.IsOpen());

    WebSocketMgr::Chat(1, "still here");
    Run(1);
    EXPECT_EQ(_Heard.back(), "Tom:still here");
}

TEST_F(Chat, ReconnectsAtAWideningPaceUntilItIsToldToStop)
{
    int attempts = 0;
    // Refuses each connection attempt and counts it, so the pace can be read off the count.
    Network::SetFaultHook([&](std::string_view, std::string_view) {
        ++attempts;
        return NetFault{NetFault::Kind::Drop};
    });
    Network::DropSockets();
    WebSocketMgr::Chat(1, "lost");
    // The waits add up to 1, 3, 7, 15, 31 and 61 seconds, so 62 frames hold six attempts. The next
    // is due 30 seconds later, at 91.
    Run(62);
    EXPECT_EQ(attempts, 6) << "after 1, 2, 4, 8, 16 and 30 seconds";

    Network::SetFaultHook({});
    // Reaches second 95, past the attempt due at 91, which now succeeds.
    Run(33);
    WebSocketMgr::Chat(1, "back");
    Run(1);
    WebSocketMgr::Chat(1, "to an old socket");
    // Pumps without an update, so the answer may have come in but has not been handled when the
    // connection is given up. It must not surface later.
    Network::Pump(1);
    WebSocketMgr::DisConnect();
    // Twice the longest wait, so a reconnection that was still scheduled would show.
    Run(60);
    PeerSays("KOR1", Line("after the restart"));
    EXPECT_THAT(_Heard, ElementsAre("Tom:back"));
}

} // namespace
} // namespace wl
