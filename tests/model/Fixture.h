// What every test of the model shares: tables loaded from inline text, home-data rows, the queued server writes, and
// a clock and random source that stand still until the test moves them.
#pragma once

#include "base/Clock.h"
#include "engine/scene/Engine.h"
#include "model/online/CsvRow.h"
#include "model/online/ServerTable.h"

#include <gtest/gtest.h>

namespace wl {

class ModelTest : public ::testing::Test {
protected:
    /// Wednesday 2025-01-15, 12:00 UTC. The test's device lives in UTC.
    static constexpr double StartTime = 1736942400;

    /// Starts at StartTime with seed 1 and an empty queue.
    ModelTest();

    /// Replaces a table's rows. The text has no header line, and its lines may be indented.
    template <class Table>
    static void LoadTable(std::string_view rows)
    {
        CsvTable{"under test", Table::Clear, Table::ADD}.Load(WithHeader(rows));
    }

    /// Hands rows to a server table as the home load does, except that a bad row throws.
    static void LoadHome(std::string_view table, const std::vector<WireRow>& rows);

    /// The queued upserts, or deletes, of one server table such as "T_Item", oldest first.
    static std::vector<WireRow> Writes(std::string_view table);
    static std::vector<WireRow> Deletes(std::string_view table);
    /// The path of every queued request, oldest first.
    static std::vector<std::string> QueuedPaths();
    static void ClearWrites();
    /// Answers the oldest queued request with this JSON as its "Data".
    static void Answer(std::string_view data = "{}");

    static void SetTime(double timestamp) { _Clock.Set(timestamp); }
    static void Advance(double seconds) { _Clock.Advance(seconds); }
    static void Seed(unsigned seed);

    static inline VirtualClock _Clock{StartTime};
    Engine _Engine{&_Clock};

private:
    static std::string WithHeader(std::string_view rows);
};

} // namespace wl
