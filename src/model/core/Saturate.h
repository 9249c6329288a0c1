#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace wl {

/// An amount as a count: truncated toward zero, and held at the ends of the range where a cast would wrap.
inline int SaturateToInt(double amount)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(amount) ? 0 : static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

} // namespace wl
