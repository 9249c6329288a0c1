#pragma once

#include "base/Ref.h"
#include "base/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace wl {

class Resource;

/// What a rule has to tell the player. A rule calls one of the operations; the toast, dialog or overlay that shows it
/// listens to the signal, and nothing happens while there is none.
class Notice {
public:
    /// Every text is a key. A message that takes arguments is looked up by the caller, since a text that is no key is
    /// shown as it stands.
    struct Dialog {
        std::string _Title;
        std::string _Message;
        std::string _Close;
        std::string _Accept;
        Action _OnClose;
        Action _OnAccept;
        /// The accept button warns that what it does cannot be undone.
        bool _Destroys = false;
    };

    /// The toasts take a finished text; `ToastKey` looks one up first.
    static void Toast(const std::string& text) { _OnToast.Emit(text); }
    static void ToastKey(std::string_view key);
    static void GuideToast(const std::string& text) { _OnGuideToast.Emit(text); }
    static void PowerToast(double power, double change) { _OnPowerToast.Emit(power, change); }

    static void OneButton(Action onClose, std::string title, std::string message, std::string close);
    static void TwoButton(Action onClose, Action onAccept, std::string title, std::string message, std::string close,
                          std::string accept, bool destroys = false);

    /// Blocks touches; unless `clear`, it shows the busy indicator too.
    static void ShowWaiting(bool clear) { _OnShowWaiting.Emit(clear); }
    static void HideWaiting() { _OnHideWaiting.Emit(); }

    static void Reward(const std::vector<Resource>& granted) { _OnReward.Emit(granted); }

    static void ShowLoading() { _OnShowLoading.Emit(); }
    static void HideLoading() { _OnHideLoading.Emit(); }

    static inline Signal<const std::string&> _OnToast;
    static inline Signal<const std::string&> _OnGuideToast;
    static inline Signal<double, double> _OnPowerToast;
    static inline Signal<const Dialog&> _OnOneButton;
    static inline Signal<const Dialog&> _OnTwoButton;
    static inline Signal<bool> _OnShowWaiting;
    static inline Signal<> _OnHideWaiting;
    static inline Signal<const std::vector<Resource>&> _OnReward;
    static inline Signal<> _OnShowLoading;
    static inline Signal<> _OnHideLoading;
};

} // namespace wl
