#include "check/Checks.h"

#include "base/TextTable.h"
#include "model/core/Stat.h"
#include "pack/Files.h"

#include <algorithm>

namespace wl::check {
namespace {

/// A column of one of these names holds a text key, in whichever table.
constexpr std::string_view TextColumns[] = {"Name", "Desc",  "Info",  "NotEnough", "Speech", "Text",
                                            "Line", "Line0", "Line1", "Line2",     "Line3",  "Line4"};

std::set<std::string> TextKeys(const std::filesystem::path& folder)
{
    std::set<std::string> keys;
    for (const std::filesystem::path& file : pack::ListFiles(folder, ".csv"))
        for (const TextRow& row : ParseTextTable(ReadFile(file)))
            keys.insert(row._Cells.front());
    return keys;
}

} // namespace

void CheckTexts(const DataSet& data)
{
    const std::set<std::string> keys = TextKeys(data.GetJob().Content() / "text");
    const auto requireText = [&](const Row& row, const std::string& key) {
        row.Require(keys.contains(key), "there is no text {}", key);
    };
    for (const auto& [name, table] : data.Tables())
        for (const std::string& column : table._Columns)
            if (std::ranges::count(TextColumns, column) > 0)
                data.EachItem(name, column, requireText);

    // Screens show a stat under the text of its own name, and a skin has a column for each.
    const DataSet::Table& skins = data.Get("Skin");
    for (const std::string& column : skins._Columns)
        if (ParseEnum<Stat>(column))
            data.GetJob().Try([&] { requireText(skins._Rows.at(0), column); });
}

} // namespace wl::check
