/*
 * Turns the notices that need more than one step into signals, by looking up a key or by packing
 * the arguments into one `Dialog`.
 */
#include "model/core/Notice.h"

#include "model/online/CSVMgr.h"

namespace wl {

void Notice::ToastKey(std::string_view key)
{
    Toast(CSVMgr::GetString(key));
}

void Notice::OneButton(Action onClose, std::string title, std::string message, std::string close)
{
    // The fields are filled by position: no accept text, no accept action, and `_Destroys` keeps
    // its default of false.
    _OnOneButton.Emit({std::move(title), std::move(message), std::move(close), {}, std::move(onClose), {}});
}

void Notice::TwoButton(Action onClose, Action onAccept, std::string title, std::string message, std::string close,
                       std::string accept, bool destroys)
{
    // The actions come first among the parameters but last among the texts of `Dialog`; swapping
    // two texts would still compile.
    _OnTwoButton.Emit({std::move(title), std::move(message), std::move(close), std::move(accept), std::move(onClose),
                       std::move(onAccept), destroys});
}

} // namespace wl
