/// A step that raises a notice as a rule would, to show the shared screens on their own.
#include "model/core/Notice.h"
#include "model/core/Resource.h"
#include "model/online/CSVMgr.h"
#include "playtest/Tour.h"

namespace wl::playtest {
namespace {

// Takes all the words that are left, three to a reward: type, key and amount. No words give an
// empty list, and a group cut short throws. Each is read in turn, because arguments of one call
// have no fixed order.
std::vector<Resource> ReadRewards(Words& words)
{
    std::vector<Resource> rewards;
    while (!words.AtEnd()) {
        const auto type = words.Enum<DataType>();
        const int key = words.Int();
        rewards.emplace_back(type, key, words.Number());
    }
    return rewards;
}

const Step notice("notice", [](Session& session, Words& words) {
    if (words.Skip("toast")) {
        Notice::ToastKey(words.Text());
    } else if (words.Skip("guide-toast")) {
        // The word is itself a key: its text is looked up first and then handed to the lookup of
        // the toast's own text.
        Notice::GuideToast(CSVMgr::GetString("Open_Contents01", CSVMgr::GetString(words.Text())));
    } else if (words.Skip("power")) {
        // Read on its own line so that the first number written is the first argument.
        const double power = words.Number();
        Notice::PowerToast(power, words.Number());
    } else if (words.Skip("reward")) {
        Notice::Reward(ReadRewards(words));
    } else if (words.Skip("waiting")) {
        Notice::ShowWaiting(false);
    } else if (words.Skip("loading")) {
        Notice::ShowLoading();
    } else if (words.Skip("one-button")) {
        Notice::OneButton({}, "Guidance", words.Text(), "OK");
    } else if (words.Skip("two-button")) {
        Notice::TwoButton({}, {}, "Guidance", words.Text(), "end", "OK");
    }
    // Whichever notice was raised, one frame runs before the next step.
    session.Frame();
});

} // namespace
} // namespace wl::playtest
