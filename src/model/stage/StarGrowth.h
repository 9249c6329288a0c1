// Raising a star: paid levels up to a gate, and the paid roll of chance that overcomes the gate.
#pragma once

#include "model/core/Resource.h"

namespace wl::StarGrowth {

/// What the star needs next.
enum class Step { Max, Upgrade, Overcome };

Step GetStep(int chapter);
/// The price of that step; at the limit, that of a level.
Resource GetPrice(int chapter);
bool CanPay(int chapter);

/// Buys one level, and tells whether it did. A refusal that the player can do something about is toasted.
bool Enchant(int chapter);
/// At a gate, pays for one roll, toasts how it went, and tells whether the gate opened.
bool Overcome(int chapter);

} // namespace wl::StarGrowth
