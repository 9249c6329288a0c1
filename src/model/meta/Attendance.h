#pragma once

#include "model/core/Resource.h"

namespace wl {

class CsvRow;

/// The daily attendance board: a cycle of rewards, one for each attendance ticket.
class Attendance {
public:
    static void Clear();
    static void ADD(const CsvRow& row);

    static int GetCnt();
    static Resource GetReward(int num);
    /// Whether the board marks this day. A cycle that was just completed shows every mark until the next one starts.
    static bool IsClaimed(int num);

    /// Whether a ticket is held and there is a day to pay.
    static bool CanClaim();
    /// If so, spends one ticket, and pays the day and the running monthly passes.
    static void Claim();
};

} // namespace wl
