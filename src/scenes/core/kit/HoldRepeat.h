/// A button that repeats while it is held: one step inside the press, then steps after 0.2, 0.15, 0.1 and ever after
/// 0.05 seconds. It stops when the step says so, on release, when its screen closes or hides it, and when its row is
/// given another number.
#pragma once

#include "engine/layout/Layout.h"

namespace wl {

class HoldRepeat {
public:
    /// Does one step, and tells whether to go on.
    using Step = std::function<bool()>;

    /// `press` runs before the first step, and `release` when the pointer lets go.
    static void Bind(const Layout& layout, std::string_view button, Step step, Action press = {}, Action release = {});
    /// For a press handler of one's own.
    static void Start(Button& button, Step step);
    static void StopBelow(Node& node);
};

} // namespace wl
