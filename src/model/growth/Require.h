// How the growth rules refuse the player.
#pragma once

#include "model/core/Notice.h"

namespace wl {

/// Returns the condition, and where it does not hold shows the text of `refusal` in a toast.
inline bool Require(bool condition, std::string_view refusal)
{
    if (!condition)
        Notice::ToastKey(refusal);
    return condition;
}

} // namespace wl
