/// What a line must pass to be sent: the word filter and the flood limit.
#pragma once

#include "base/FloodGate.h"

#include <string_view>

namespace wl {

class ChatGate {
public:
    /// Counts the line as sent if it may be. A toast says why one that is not empty may not.
    bool Admit(std::string_view line);

private:
    void ToastSilence(double now) const;

    FloodGate _Flood;
};

} // namespace wl
