/*
 * Checks how formulas in braces are worked out and how tables are grown from templates.
 * Definitions come first, from Define or curves.txt, and the cells then use them; a fault is
 * thrown as an Error that names the file and line.
 */
#include "pack/TableGenerator.h"

#include "base/Log.h"
#include "pack/Formulas.h"
#include "tests/TempFolder.h"

#include <gmock/gmock.h>

namespace wl::pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Formulas, WorkOutArithmeticCurvesAndLists)
{
    Formulas formulas;
    formulas.Define("curve Price = 0:10 2:1000 4:4000");
    formulas.Define("list Prize = Item,1,5 7");
    formulas.Define("Twice(a, b) = 2 * (a + b)");

    // A curve grows by equal factors between its points: Price(1) is the root of 10 * 1000, which
    // is 100. Beyond the last point the factor of 2 per step goes on, so Price(5) is 8000. Powers
    // bind before the minus sign, and from the right.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3 - 4 - 1}", "2"},
        {"{-2 ^ 2} {2 ^ 3 ^ 2} {7 % 4} {1 / 3}", "-4 512 3 0.3333"},
        {"{2e15}", "2000000000000000"},
        {"{nice(123456)} {nice(7.6)} {nice(0)}", "123000 8 0"},
        {"{Price(1)} {Price(3)} {Price(5)} {Price(-1)}", "100 2000 8000 1"},
        {"{Prize(0)} {Prize(1) + n}", "Item,1,5 10"},
        {"fish_{Twice(n, 1)}", "fish_8"},
        {"{if(n < 3, 'low', 'high')} {if(n = 3, 'None,0', 0)}", "high None,0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(formulas.Fill(text, {{"n", 3.0}}), expected) << text;
}

TEST(TableGenerator, RepeatsBlocksFillsSlotsAndRemembersSourceLines)
{
    const TempFolder folder;
    folder.Write("curves.txt", "# How many\nLast = 2\n");
    // The inner range starts at a, so the pairs are 11, 12 and 22. The dots fill the remaining
    // cells with an empty slot, None,0,0.
    folder.Write("shop/Box.csv", "Key,Type,Item,Amount\n# Comment\nfor a=1..Last b=a..2\n    {a}{b},Item,1,{a*b}\n"
                                 "    {a},...\n\n9,Item,,\n");

    const std::vector<GeneratedTable> tables = GenerateTables(folder.Path());
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]._Name, "Box");
    EXPECT_EQ(tables[0].Text(), "Key,Type,Item,Amount\n11,Item,1,1\n1,None,0,0\n12,Item,1,2\n1,None,0,0\n"
                                "22,Item,1,4\n2,None,0,0\n9,Item,,\n");
    // Row 3, counted from 0 without the header, comes from the template's fifth line; the comment
    // and the for line count too.
    EXPECT_EQ(tables[0]._Rows[3]._Number, 5);
}

TEST(TableGenerator, TellsTheFileAndLineOfAFault)
{
    const struct {
        const char *_Curves, *_Rows, *_Fault;
    } cases[] = {
        {"", "1,2,3", "T.csv:2: the row has 3 cells"},
        {"", "for n=1\n  1,2", "T.csv:2: \"n=1\" is not name=first..last"},
        {"", "for n=0..1\n  1,{1/n}", "T.csv:3: the result is not a finite"},
        {"", "1,{2 3}", "T.csv:2: cannot read"},
        {"", "1,{min(1)}", "T.csv:2: min takes 2 values"},
        {"list L = a", "1,{L(1)}", "T.csv:2: the list L has no item 1"},
        {"A = B\nB = A", "1,{B}", "T.csv:2: B is not defined before its use"},
        {"A = 1\nA = 2", "", "curves.txt:2: A is defined twice"},
        {"curve C = 0:0 1:5", "", "curves.txt:1: the point \"0:0\""},
    };
    for (const auto& broken : cases) {
        const TempFolder folder;
        folder.Write("curves.txt", broken._Curves);
        folder.Write("T.csv", std::string("A,B\n") + broken._Rows);
        EXPECT_THAT([&] { GenerateTables(folder.Path()); }, ThrowsMessage<Error>(HasSubstr(broken._Fault)));
    }
}

} // namespace
} // namespace wl::pack
