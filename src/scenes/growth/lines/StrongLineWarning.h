/// Stands between a held roll button and a strong line: the first press only warns, and those after it ask.
#pragma once

#include "base/Ref.h"

namespace wl {

class StrongLineWarning {
public:
    /// `question` is the key of what the dialog asks, and `roll` its accept action.
    void Warn(std::string question, Action roll);
    /// After a roll, the next strong line gets the warning afresh.
    void Clear() { _Check = false; }

private:
    bool _Check = false;
};

} // namespace wl
