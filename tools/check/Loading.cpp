/*
 * Feeds the generated rows through the game's own loaders and runs the data checks in turn.
 * CheckLoading sets the configuration, lets each loader read the table of its name, and then looks
 * for tables that no loader claims. CheckTables is the entry point and gives each check its own
 * Try.
 */
#include "check/Checks.h"

#include "base/Files.h"
#include "base/Log.h"
#include "model/online/ConfigMgr.h"
#include "model/online/CsvRow.h"
#include "model/online/GameData.h"

#include <algorithm>

namespace wl::check {
namespace {

void Load(const CsvTable& loader, const pack::GeneratedTable& table)
{
    if (table._Rows.empty())
        throw pack::ContentError(table._Source, 1, "the table has no rows");
    // Rows are added one at a time below, so what the loader held before must go first.
    loader._Clear();
    for (const pack::SourceLine& line : table._Rows) {
        try {
            loader._Add(CsvRow(table._Name, line._Number, line._Text));
        } catch (const Error& error) {
            // The loader's error gains the source and line of the row. Rows after it are not read.
            throw pack::ContentError(table._Source, line._Number, error.what());
        }
    }
}

} // namespace

void CheckLoading(const DataSet& data)
{
    Job& job = data.GetJob();
    // The store's loader forms its product ids with the configured market.
    ConfigMgr::SetConfig(ReadFile(job.Content() / "config/Config.json"));

    const std::span<const CsvTable> loaders = GameData::GetTables();
    for (const CsvTable& loader : loaders)
        job.Try([&] { Load(loader, data.Get(loader._File)._Source); });
    for (const auto& [name, table] : data.Tables())
        if (std::ranges::find(loaders, name, &CsvTable::_File) == loaders.end())
            throw pack::ContentError(table._Source._Source, 1, "the game has no table of this name");
}

void CheckTables(const DataSet& data)
{
    for (const auto check : {CheckLoading, CheckKeys, CheckTexts, CheckRules, CheckServerRoom})
        data.GetJob().Try([&] { check(data); });
}

} // namespace wl::check
