#pragma once

#include <string_view>

namespace wl {

class CsvRow;

/// Marks the effect sounds that may still be heard while the world map is open.
class Sound {
public:
    static void Clear();
    static void ADD(const CsvRow& row);

    /// 1 for a sound that plays over the map; 0 for any other, listed or not.
    static int GetValue(std::string_view name);
};

} // namespace wl
