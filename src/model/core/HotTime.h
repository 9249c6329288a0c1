#pragma once

#include "model/core/Stat.h"

#include <string>

namespace wl {

class CsvRow;

/// The weekday bonus: up to two stats, raised during a window of the server's day.
class HotTime {
public:
    static void Clear();
    static void ADD(const CsvRow& row);

    static bool CheckHotTime();
    static double GetStat(Stat stat);
    static std::string GetDesc();
};

} // namespace wl
