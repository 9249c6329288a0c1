/*
 * Tests the path from table text to typed rows. CsvTable clears the old rows and hands each new
 * line to a callback, CsvRow and CsvCursor turn cells into values, and KeyedRows stores rows under
 * their keys. Bad input is refused with an Error that says where it was found.
 */
#include "model/online/CsvRow.h"
#include "model/core/ResetType.h"
#include "model/online/KeyedRows.h"

#include <gmock/gmock.h>

namespace wl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<CsvRow> Rows;
const CsvTable Table{"Sample", [] { Rows.clear(); }, [](const CsvRow& row) { Rows.push_back(row); }};

TEST(CsvRow, AFileReplacesTheRowsAndOnlyItsHeaderAndEmptyLinesMakeNone)
{
    // The trailing comma makes a fourth, empty cell. Quotes have no meaning here, so "c,d" is
    // split at its comma, and a lone CR ends a line too.
    Table.Load("\r\nKey,Value\r\na,,b,\r\n\r\n\"c,d\"\re\n");
    ASSERT_EQ(Rows.size(), 3u);
    EXPECT_EQ(Rows[0].Size(), 4);
    EXPECT_TRUE(Rows[0].IsEmpty(3));
    EXPECT_EQ(Rows[1].Text(0), "\"c");
    EXPECT_EQ(Rows[2].Text(0), "e");

    Table.Load("Key,Value");
    EXPECT_TRUE(Rows.empty());
}

TEST(CsvRow, ReadsNumbersNamesAndLists)
{
    // The last comma leaves an empty sixth cell, which reads as an empty list.
    const CsvRow row("Sample", 1, "-7,5000000000,0.1,Week,3|1|2,");
    CsvCursor cells(row);
    EXPECT_EQ(cells.Int(), -7);
    EXPECT_EQ(cells.Long(), 5'000'000'000);
    EXPECT_EQ(cells.Float(), 0.1f);
    EXPECT_EQ(cells.Get<ResetType>(), ResetType::Week);
    EXPECT_THAT(cells.List<int>(), ElementsAre(3, 1, 2));
    EXPECT_TRUE(cells.List<int>().empty());
    EXPECT_TRUE(cells.AtEnd());
}

TEST(CsvRow, ARefusalNamesTableLineAndColumn)
{
    Table.Load("header\r\n\r\n1.5,5000000000,week,1||2");
    const auto refusedAt = [](int column) {
        return ThrowsMessage<Error>(HasSubstr("table Sample, line 3, column " + std::to_string(column)));
    };
    EXPECT_THAT([] { Rows[0].Int(0); }, refusedAt(1));
    EXPECT_THAT([] { Rows[0].Int(1); }, refusedAt(2));
    EXPECT_THAT([] { Rows[0].Get<ResetType>(2); }, refusedAt(3));
    EXPECT_THAT([] { Rows[0].List<int>(3); }, refusedAt(4));
    EXPECT_THAT([] { Rows[0].Text(4); }, refusedAt(5));
}

TEST(KeyedRows, KeepsTheOrderOfAddingAndNamesWhatIsMissing)
{
    KeyedRows<int, std::string> rows("Sample");
    for (const int key : {30, 10, 40, 20})
        rows.Add(key, std::to_string(key));
    rows.Remove(40);

    std::string walked;
    for (const auto& [key, row] : rows)
        walked += row;
    EXPECT_EQ(walked, "301020");
    // Removing 40 closes the gap, so 20 moves up from place 3 to place 2.
    EXPECT_EQ(rows.RowAt(2), "20");
    EXPECT_THAT([&] { rows.At(40); }, ThrowsMessage<Error>(HasSubstr("Sample has no key 40")));
    EXPECT_THROW(rows.KeyAt(3), Error);
    EXPECT_THROW(rows.Add(10), Error);
}

} // namespace
} // namespace wl
