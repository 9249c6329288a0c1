/// The checks that the build runs on the game data. The game looks rows up without a guard, so a broken reference must
/// be caught here. Each fault goes to the job, with its file and line.
#pragma once

#include "check/DataSet.h"

namespace wl::check {

/// Every table is there, and the game's own loader takes each of its rows.
void CheckLoading(const DataSet& data);
/// Every row, price and reward that a cell names exists.
void CheckKeys(const DataSet& data);
/// Every text that a cell names exists.
void CheckTexts(const DataSet& data);
/// Weights add up, boxes hold no circle, and each table of levels or stages is as long as its users expect.
void CheckRules(const DataSet& data);
/// Each table of the server has room for every row that the game can make of it.
void CheckServerRoom(const DataSet& data);
/// Every picture, rig skin, effect and sound that a cell names is in the packed content.
void CheckAssets(const DataSet& data, const std::filesystem::path& builtin);

/// All that needs no packed content.
void CheckTables(const DataSet& data);

} // namespace wl::check
