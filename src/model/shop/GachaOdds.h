/// The odds of a gacha at a level as the rate screen lists them, read from the very tables that a pull draws from.
#pragma once

#include "model/core/Resource.h"

#include <optional>

namespace wl {

class GachaOdds {
public:
    struct Entry {
        Resource _Reward;
        std::string _Chance; ///< Within its slot.
    };

    struct Slot {
        std::string _Chance;
        std::vector<Entry> _Entries;
        bool _Drops = true;                 ///< False when the slot's weight at this level is 0.
        std::optional<int> _FromLevel = {}; ///< For a slot that does not drop: the first higher level where it does.
    };

    static std::vector<Slot> Get(int key, int level);
};

} // namespace wl
