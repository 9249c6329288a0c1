/*
 * Merges three small CSV files through a Job, then parses the merged table back to check that one
 * sound row survives and that each bad row leaves a fault naming a file and line.
 */
#include "pack/TextMerger.h"
#include "base/TextTable.h"
#include "pack/Files.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace wl::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(TextMerger, KeepsTheSoundRowsAndTellsWhereEachBadOneStands)
{
    const fs::path folder = fs::temp_directory_path() / ("whiskerline-texts-" + std::to_string(getpid()));
    fs::create_directories(folder);
    WriteFileAtomic(folder / "a.csv", "Key,Korean,English\nsound,{1} {0:n0} {{,\"{0}, \"\"{1}\"\"\\n\"\n");
    // In order: a repeated key, one cell too many, an empty cell, arguments that differ between
    // the languages, and an unclosed brace.
    WriteFileAtomic(folder / "b.csv",
                    "Key,Korean,English\nsound,k,e\ncomma,k,e,e\nempty,k,\nargs,{0},{1}\nbrace,k,{e\n");
    WriteFileAtomic(folder / "c.csv", "Key,English,Korean\n");

    Job job({}, {}, {});
    const std::string table = TextMerger({"Korean", "English"}).Merge(job, ListFiles(folder));
    fs::remove_all(folder);

    const std::vector<TextRow> rows = ParseTextTable(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[1]._Cells, ElementsAre("sound", "{1} {0:n0} {{", "{0}, \"{1}\"\n"));
    // The fault for the repeated key names a.csv:2, where the first copy stands and is kept.
    EXPECT_THAT(job.Faults(), ElementsAre(HasSubstr("a.csv:2"), HasSubstr("b.csv:3"), HasSubstr("b.csv:4"),
                                          HasSubstr("b.csv:5"), HasSubstr("b.csv:6"), HasSubstr("c.csv:1")));
}

} // namespace
} // namespace wl::pack
