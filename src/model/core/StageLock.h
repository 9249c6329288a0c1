/// A feature that opens at the chapter and the stage which a tuning value names.
#pragma once

#include <string>
#include <string_view>

namespace wl {

struct StageLock {
    bool IsLocked() const;
    /// What opens it, in words.
    std::string Describe() const;
    /// The same in a few words, for a line beneath the feature's name.
    std::string DescribeShort() const;

    std::string_view _ConfigKey;
};

inline constexpr StageLock TreasureLock{"Unlock_TreasureHunt"};
inline constexpr StageLock ZodiacLock{"Unlock_Zodiac"};

} // namespace wl
