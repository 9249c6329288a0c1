/// The usual question before something that cannot be undone.
#pragma once

#include "model/core/Notice.h"

namespace wl {

/// Asks with "cancel" and "Accept". The message is a key, or a finished text.
inline void Confirm(std::string message, Action accept, Action cancel = {})
{
    Notice::TwoButton(std::move(cancel), std::move(accept), "Guidance", std::move(message), "cancel", "Accept");
}

} // namespace wl
