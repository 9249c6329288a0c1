#pragma once

#include "model/core/Resource.h"

namespace wl {

class CsvRow;

/// The special attendance board: a single run of rewards, one for each special attendance ticket.
class SpecialAttendance {
public:
    static void Clear();
    static void ADD(const CsvRow& row);

    static int GetCnt();
    static Resource GetReward(int num);
    /// Above 0 for a day that is drawn as the special box.
    static int GetSpecial(int num);
    static bool IsClaimed(int num);
    static bool IsFinished();

    /// Whether a ticket is held and there is a day to pay.
    static bool CanClaim();
    /// If so, spends one ticket and pays the day.
    static void Claim();
};

} // namespace wl
