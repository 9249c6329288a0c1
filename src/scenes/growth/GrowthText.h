/// The texts and questions that the growth screens share.
#pragma once

#include "base/Ref.h"
#include "model/core/Stat.h"

namespace wl {

std::string StatName(Stat stat);
/// The value of a rolled line, which shines when it is strong.
std::string LineValueText(Stat stat, double value, bool strong);
/// Asks with "cancel" and "Accept". The message is a key, or a finished text.
void Confirm(std::string message, Action accept);

} // namespace wl
