/// The two kinds of screen that the stand-in platform shows above the game: a sheet of text with choices, and a video.
#pragma once

#include "base/Format.h"
#include "base/Ref.h"

#include <vector>

namespace wl {

struct Picture;

/// Every text is a key.
struct Sheet {
    struct Choice {
        /// The button's name. Its caption is the text "Sdk_" followed by it.
        std::string _Name;
        Action _OnChosen = {};
    };

    std::string _Title;
    std::string _Body;
    std::vector<FormatArg> _BodyArguments = {};
    /// Shown above the body in place of the host's portrait.
    const Picture* _Picture = nullptr;
    /// Small print under the body.
    std::string _Note = {};
    /// The first is the one that is suggested.
    std::vector<Choice> _Choices = {};
    /// What the back key does after closing the sheet.
    Action _OnBack = {};
    bool _PausesGame = false;
};

class SdkScreens {
public:
    virtual ~SdkScreens() = default;
    /// The sheet closes on any choice. One that is asked for while another is open waits its turn.
    virtual void Show(Sheet sheet) = 0;
    /// Pauses the game until the video is closed. `watched` is false when it was skipped.
    virtual void PlayVideo(std::function<void(bool watched)> closed) = 0;
};

} // namespace wl
