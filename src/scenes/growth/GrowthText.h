/// The texts that the growth screens share.
#pragma once

#include "model/core/Stat.h"

namespace wl {

std::string StatName(Stat stat);
/// The value of a rolled line, which shines when it is strong.
std::string LineValueText(Stat stat, double value, bool strong);

} // namespace wl
