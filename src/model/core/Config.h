#pragma once

#include <string_view>

namespace wl {

class CsvRow;

/// The tuning numbers of the game, two to a name.
class Config {
public:
    static void Clear();
    static void ADD(const CsvRow& row);

    static int GetValue(std::string_view key, int num = 0);
    /// For a key that names a chapter and a stage, such as "Unlock_Zodiac": whether the player has got that far.
    static bool IsStageUnlocked(std::string_view key);
};

} // namespace wl
