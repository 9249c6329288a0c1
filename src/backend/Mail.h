#pragma once

#include <cstdint>
#include <string>

namespace wl::backend {

/// One reward put aside for a player.
struct Mail {
    std::string _Info; ///< a key of the game's texts
    double _Expiry;    ///< seconds since 1970
    std::string _RewardType;
    int _RewardKey;
    std::int64_t _RewardValue;
};

} // namespace wl::backend
