/*
 * Tests the sender against a real local HTTP server that serves files from a folder. Queue adds a
 * write, Run steps the engine so that the sender works on it, and a fault hook counts the sends
 * and can make them fail. Signals, dialogs and handlers append a word to _Seen, so one string
 * shows both what happened and in which order. The cases cover error answers, retries, the
 * deadline, the restart and draining.
 */
#include "model/online/RequestSender.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "model/core/Notice.h"
#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/ConfigMgr.h"
#include "model/online/NetworkMgr.h"
#include "model/online/RequestQueue.h"
#include "tests/FolderServer.h"
#include "tests/TempFolder.h"
#include "tests/model/Fixture.h"

namespace wl {
namespace {

/// The game server is a folder, in which the file of a request's path holds its answer.
class RequestSenderTest : public ModelTest {
protected:
    // An eighth of a second is exact in binary, so whole seconds come out as whole numbers of
    // frames.
    static constexpr float Frame = 0.125f;

    RequestSenderTest()
    {
        const Json addresses = Json::Object({{"IP", _Server.Url() + "/"}});
        ConfigMgr::SetServerInfo(Json::Object({{"Live", addresses}}).Dump());
        Network::SetLockStep(true);
        Network::SetFaultHook([this](std::string_view, std::string_view) {
            ++_Sent;
            return NetFault{_Fault};
        });
        Serve("{}");

        CSVMgr::LoadString("Key,English\nReason,because {0}");
        SystemMgr::_OnRestart.Connect(_Screen, [this] { _Seen += "restart "; });
        Notice::_OnToast.Connect(_Screen, [this](const std::string& text) { _Seen += "toast(" + text + ") "; });
        Notice::_OnOneButton.Connect(_Screen, [this](const Notice::Dialog& dialog) {
            _Seen += "dialog ";
            // The dialog is closed at once, as if the player had pressed its button, so what
            // follows it goes on in the same run.
            if (dialog._OnClose)
                dialog._OnClose();
        });
        _Engine.Persistent().AddChild().Add<RequestSender>();
        Run(Frame);
        NetworkMgr::StartPost();
    }

    // The hook captures this fixture and is held by Network, so it must go before the fixture
    // does.
    ~RequestSenderTest() override { Network::SetFaultHook({}); }

    void Serve(std::string_view answer) const { _Folder.Write("path", answer); }

    void Queue()
    {
        // The request has no tag, and two of them in the queue do not replace each other.
        RequestQueue::Add({._Kind = Request::Kind::Write, ._Url = "path", ._OnFinished = [this](const Json&) {
                               _Seen += "handler ";
                           }});
    }

    void Run(float seconds)
    {
        for (float left = seconds; left > 0; left -= Frame)
            _Engine.Step(Frame);
    }

    TempFolder _Folder;
    // The server is built from the folder's path, so _Folder must be declared first.
    FolderServer _Server{_Folder.Path()};
    Tracked _Screen;
    NetFault::Kind _Fault = NetFault::Kind::None;
    int _Sent = 0;
    std::string _Seen;
};

TEST_F(RequestSenderTest, TheErrorBlockDecidesWhatFollowsAnAnswer)
{
    // Post picks the reaction, and for 18 and 19 the scene matters: outside the title both
    // restart, on it they show a dialog and then restart or quit. The quitting case stands last,
    // since nothing in the loop takes the quit back.
    const struct {
        const char* _Post;
        std::string_view _Scene;
        const char* _Seen;
        bool _Quits = false;
    } cases[] = {
        {"0", SceneName::Stage, "handler "},         {"1", SceneName::Stage, "toast(because fog) handler "},
        {"10", SceneName::Stage, "dialog handler "}, {"8", SceneName::Title, "restart "},
        {"18", SceneName::Stage, "restart "},        {"18", SceneName::Title, "dialog restart "},
        {"19", SceneName::Stage, "restart "},        {"19", SceneName::Title, "dialog ", true},
    };
    for (const auto& [post, scene, seen, quits] : cases) {
        SCOPED_TRACE(post + std::string(scene));
        Serve(Json::Object({{"Error", Json::Object({{"Post", post}, {"Code", "Reason"}, {"Param", "fog"}})}}).Dump());
        SystemMgr::MoveScene(scene, true);
        // Sending is started anew for each case, as the one before may have ended in a restart.
        NetworkMgr::StartPost();
        Queue();
        Run(1);
        EXPECT_EQ(std::exchange(_Seen, {}), seen);
        EXPECT_EQ(_Engine.IsQuitting(), quits);
        EXPECT_TRUE(QueuedPaths().empty());
    }
}

TEST_F(RequestSenderTest, ALeaveThatIsAnsweredWithAnErrorIsRefusedAndSendingGoesOn)
{
    NetworkMgr::_OnOut.Connect(_Screen, [this] { _Seen += "out "; });
    NetworkMgr::Out([this] { _Seen += "refused "; });
    Request leave = RequestQueue::GetAll().front();
    leave._Url = "path";
    // The copy takes the place of the queued leave, so the leave is answered from the fixture's
    // file.
    RequestQueue::Add(leave);
    Queue();
    Serve(R"({"Error": {"Post": "10", "Code": "Reason", "Param": ""}})");
    Run(1);
    // "out" is missing because a refused leave does not raise _OnOut.
    EXPECT_EQ(_Seen, "dialog refused dialog handler ");
}

TEST_F(RequestSenderTest, FourFailuresAreRetriedAndAnAnswerThatIsNoJsonIsOneOfThem)
{
    Serve("<html>");
    Queue();
    // With 5 seconds between tries, the sends fall at about 0, 5, 10 and 15 seconds; the fifth
    // would come at about 20.
    Run(19);
    EXPECT_EQ(_Sent, 4);
    Serve("{}");
    Run(4);
    EXPECT_EQ(_Seen, "handler ");

    _Fault = NetFault::Kind::Drop;
    Queue();
    // Four more failures bring no restart. Had the good answer not reset the count, the first of
    // them would have been the fifth.
    Run(19);
    EXPECT_EQ(_Seen, "handler ") << "the answer has reset the count";
}

TEST_F(RequestSenderTest, AnAnswerThatNeverEndsIsATransportFailureAtItsDeadline)
{
    Network::SetLockStep(false);
    _Server.Dawdle(1000);
    Queue();
    Run(HttpLimits::TextSeconds - 1);
    EXPECT_EQ(_Sent, 1);
    // One second reaches the deadline, five are the wait before the retry, and the last one leaves
    // room for the second send.
    Run(1 + 5 + 1);
    EXPECT_EQ(_Sent, 2) << "retried after the wait of a transport failure";
    EXPECT_EQ(_Seen, "");
}

TEST_F(RequestSenderTest, TheFifthFailureRestartsAndSoDoesTheFirstOneAfterThat)
{
    _Fault = NetFault::Kind::Drop;
    Queue();
    Run(60);
    // 60 seconds would allow many more tries, so the restart has stopped the sending.
    EXPECT_EQ(_Sent, 5);
    EXPECT_EQ(_Seen, "restart ");

    NetworkMgr::StartPost();
    Queue();
    Run(1);
    // The restart does not reset the count of failures, so a single new one is enough.
    EXPECT_EQ(_Seen, "restart restart ");
    // The writes kept over the restart are static state and are dropped here.
    RequestQueue::ForgetKeptWrites();
}

TEST_F(RequestSenderTest, DrainingWaitsForTheWritesButNotForEver)
{
    Queue();
    Queue();
    NetworkMgr::Drain([this] { _Seen += "drained "; });
    Run(2);
    EXPECT_EQ(std::exchange(_Seen, {}), "handler handler drained ");

    _Fault = NetFault::Kind::Silence;
    Queue();
    NetworkMgr::Drain([this] { _Seen += "drained "; });
    Run(4);
    EXPECT_EQ(_Seen, "");
    // Draining gives up between 4 and 6 seconds, although the write is still unanswered.
    Run(2);
    EXPECT_EQ(_Seen, "drained ");
}

} // namespace
} // namespace wl
