/*
 * Tests which chat lines the gate lets through, by playing one timed conversation against a single
 * ChatGate. Each entry moves the clock, offers its text and compares the verdict. The gate
 * remembers earlier lines, so the entries depend on their order and pauses.
 */
#include "model/online/ChatGate.h"

#include "model/online/CSVMgr.h"
#include "tests/model/core/CoreFixture.h"

namespace wl {
namespace {

using ChatGateTest = CoreTest;

TEST_F(ChatGateTest, TheSixthQuickLineSilencesThePlayerAndRefusedOnesDoNotCount)
{
    LoadTexts("Chat_msg_2,wait {0}\nNickname_error_01,rude\n");
    CSVMgr::LoadFilterText("dog\n");
    struct Line {
        double _After;
        const char* _Text;
        bool _Sent;
    };
    ChatGate gate;
    // The pause of 5 seconds starts a new run; 4.5 does not. From there five lines pass, the two
    // refused ones uncounted, and the sixth brings 180 seconds of silence.
    for (const Line& line : {Line{0, "a", true},
                             {1, "b", true},
                             {1, "c", true},
                             {1, "d", true},
                             {1, "e", true},
                             {5, "after a pause", true},
                             {1, "hotdog", false},
                             {1, "", false},
                             {1, "Dog", true},
                             {1, "c", true},
                             {1, "d", true},
                             {4.5, "e", true},
                             {1, "sixth", false},
                             {60.5, "dog", false},
                             {120, "free", true}}) {
        Advance(line._After);
        EXPECT_EQ(gate.Admit(line._Text), line._Sent) << line._Text;
    }
    // The empty line is refused without a toast. Silence is checked before the filter, so "dog"
    // gets the time left: 180 - 60.5 = 119.5, shown as 119.
    EXPECT_EQ(_Toasts, (Texts{"rude", "wait 180", "wait 119"}));
}

} // namespace
} // namespace wl
