#pragma once

#include "model/core/DateTime.h"
#include "model/core/ResetType.h"
#include "model/core/Stat.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

class CsvRow;
struct Picture;

/// Live events: when each runs, on the device's wall clock, and how far the player has got in it.
class EventList {
public:
    static void Clear();
    static void ADD(const CsvRow& row);
    static void Reset();

    static int GetCnt();
    /// The events that are running, in table order.
    static std::vector<std::string> GetProductID();
    static bool GetEventNow(const std::string& id);
    static DateTime GetStartDate(const std::string& id);
    static DateTime GetEndDate(const std::string& id);
    /// The event's end, or none for an event that stands for years.
    static std::optional<DateTime> GetRoundEnd(const std::string& id);
    /// The countdown to `GetRoundEnd`, or nothing.
    static std::string GetRemainTime(const std::string& id);
    static const Picture* GetBanner(const std::string& id);
    static std::string GetName(const std::string& id);
    static std::string GetDesc(const std::string& id);
    static ResetType GetEventReset(const std::string& id);
    /// Whether progress is the lifetime counter of the target, and not a count of reports.
    static bool GetAccumulate(const std::string& id);
    static double GetValue(const std::string& id);

    /// Reports an action to the running events. The sub-target must match exactly. `Cat_PowerUp` sets the progress;
    /// every other stat adds to it.
    static void CheckEvent(Stat target, std::string_view subTarget, double value);
    /// Takes an event's progress from the server: nothing is sent back.
    static void SetData(const std::string& id, double value);
    static void SetValue(const std::string& id, double value);
    static void AddValue(const std::string& id, double value);
};

} // namespace wl
