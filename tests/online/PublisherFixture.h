/// OrvekMgr on the stand-in platform, whose screens the test presses.
#pragma once

#include "model/core/Notice.h"
#include "model/online/OrvekMgr.h"
#include "sdk/local/LocalPublisher.h"
#include "tests/online/Fixture.h"

namespace wl {

// Keeps each sheet and video callback instead of drawing them, so the test decides when and how
// the player answers. There is one slot for each, and a second Show before the first sheet is
// pressed replaces it.
class TestScreens : public SdkScreens {
public:
    void Show(Sheet sheet) override { _Sheet = std::move(sheet); }
    void PlayVideo(std::function<void(bool)> closed) override { _CloseVideo = std::move(closed); }

    std::optional<Sheet> _Sheet;
    std::function<void(bool)> _CloseVideo;
};

class PublisherTest : public OnlineTest {
protected:
    static constexpr const char* Gems = "com.zelvorn.qvkorm.gems.1";

    PublisherTest()
    {
        // These are connected before Launch, so that whatever the boot raises is recorded too.
        OrvekMgr::_OnLoginSuccess.Connect(_Listener, [this] { ++_SignIns; });
        Notice::_OnOneButton.Connect(_Listener, [this](const Notice::Dialog& dialog) { _Dialog = dialog; });
        Notice::_OnShowWaiting.Connect(_Listener, [this](bool) { _Busy = true; });
        Notice::_OnHideWaiting.Connect(_Listener, [this] { _Busy = false; });
        Launch<LocalPublisher>();
    }

    // This body runs before the members are destroyed, so OrvekMgr lets go of the publisher while
    // it still exists.
    ~PublisherTest() override { OrvekMgr::UseSdk(nullptr); }

    /// Starts the SDK anew on the same device.
    template <class Publisher>
    Publisher& Launch()
    {
        const auto catalogue = [] { return std::vector<Product>{{Gems, 1.99, "Gems", "$1.99"}}; };
        auto publisher = std::make_unique<Publisher>(_Url, _Data.Path(), _Clock, _Screens, catalogue);
        // OrvekMgr is given the new publisher before the assignment below destroys the old one, so
        // it is never left holding a dead pointer when a test launches again.
        OrvekMgr::UseSdk(publisher.get());
        _Publisher = std::move(publisher);
        OrvekMgr::Init();
        OrvekMgr::LoadProductInfo([] {});
        Settle();
        return static_cast<Publisher&>(*_Publisher);
    }

    /// Enough frames for any chain of answers.
    void Settle()
    {
        for (int frame = 0; frame < 4; ++frame) {
            Network::Pump(0);
            _Publisher->Update();
            OrvekMgr::Update();
        }
    }

    /// Presses a button of the open sheet, or the back key for "Back".
    void Choose(const std::string& name)
    {
        Settle();
        // The slot is emptied before the callback runs, so a sheet that the callback opens is kept
        // for the next Choose. With no sheet open, value() throws and the test fails.
        const Sheet sheet = std::exchange(_Screens._Sheet, {}).value();
        const auto choice = std::ranges::find(sheet._Choices, name, &Sheet::Choice::_Name);
        // An unknown name returns here, before the end iterator could be dereferenced below.
        ASSERT_TRUE(name == "Back" || choice != sheet._Choices.end()) << name << " on " << sheet._Title;
        (name == "Back" ? sheet._OnBack : choice->_OnChosen)();
        Settle();
    }

    void SignIn(const std::string& provider = "Guest")
    {
        OrvekMgr::LoginHelper();
        Choose(provider);
    }

    TestScreens _Screens;
    std::unique_ptr<LocalPublisher> _Publisher;
    int _SignIns = 0;
    std::optional<Notice::Dialog> _Dialog;
    bool _Busy = false;
};

} // namespace wl
