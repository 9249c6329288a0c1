/// The weighted draw that gacha slots and reward tables share.
#pragma once

#include "base/Log.h"
#include "engine/Random.h"

namespace wl {

/// One of `entries`, each with the chance of its `_Weight` in the total. It takes one random number.
template <class Entries>
const auto& DrawWeighted(const Entries& entries)
{
    int total = 0;
    for (const auto& entry : entries)
        total += entry._Weight;

    int roll = Random::Range(0, total);
    for (const auto& entry : entries) {
        if (roll < entry._Weight)
            return entry;
        roll -= entry._Weight;
    }
    throw Error("a weighted draw has nothing to choose from");
}

} // namespace wl
