/*
 * Expands table sources into plain rows in which every cell is worked out. GenerateTables first
 * defines all the names of the curves file, then passes each .csv to Generate, which cuts it into
 * blocks, gets a block's variable sets from Turns, and sends every line through Formulas::Fill and
 * MakeRow. Line numbers travel with the text, so At can name the source line of a fault even in a
 * repeated row.
 */
#include "pack/TableGenerator.h"

#include "base/Log.h"
#include "pack/Formulas.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace wl::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view CurvesFile = "curves.txt";
constexpr std::string_view LoopStart = "for ";
constexpr std::string_view RestIsEmpty = ",...";
constexpr std::string_view EmptySlot = ",None,0,0";

/// Without comments and blank lines.
std::vector<SourceLine> ReadLines(const fs::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        throw Error("{}: cannot be read", file.string());
    std::vector<SourceLine> lines;
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        // Also drops the "\r" of Windows line ends. On a blank line the search gives npos, and
        // npos + 1 is 0, so the whole line goes.
        text.erase(text.find_last_not_of(" \r") + 1);
        if (!text.empty() && text[text.find_first_not_of(' ')] != '#')
            lines.push_back({number, text});
    }
    return lines;
}

/// Runs a step of one line, and puts file and line before whatever goes wrong in it.
template <class Step>
auto At(const fs::path& file, const SourceLine& line, Step step)
{
    try {
        return step();
    } catch (const Error& error) {
        throw Error("{}:{}: {}", file.string(), line._Number, error.what());
    }
}

/// The variables of each turn of "for a=1..3 b=0..a", the last name changing fastest.
std::vector<Formulas::Variables> Turns(const std::string& loop, const Formulas& formulas)
{
    // One empty turn to start from; an empty list would leave the loops below nothing to extend.
    std::vector<Formulas::Variables> turns(1);
    std::istringstream ranges(loop.substr(LoopStart.size()));
    for (std::string range; ranges >> range;) {
        const size_t equals = range.find('=');
        // Without an "=" this search starts at npos and finds nothing, so the one check below
        // covers both signs.
        const size_t dots = range.find("..", equals);
        if (dots == std::string::npos)
            throw Error("\"{}\" is not name=first..last", range);
        // Each range replaces every turn so far by its extended copies, so bounds can use earlier
        // names. "a=1..3 b=0..a" gives 2 + 3 + 4 = 9 turns. A range whose first exceeds its last
        // leaves none.
        for (Formulas::Variables& turn : std::exchange(turns, {})) {
            const double last = formulas.Number(range.substr(dots + 2), turn);
            for (double n = formulas.Number(range.substr(equals + 1, dots - equals - 1), turn); n <= last; ++n) {
                turn[range.substr(0, equals)] = n;
                turns.push_back(turn);
            }
        }
    }
    return turns;
}

std::string MakeRow(std::string row, const std::string& header)
{
    const auto cells = [](const std::string& text) { return std::ranges::count(text, ',') + 1; };
    row.erase(0, row.find_first_not_of(' '));
    // Fills up three cells at a time: "x,..." under a header of 7 cells grows from 1 to 4 to 7.
    // Under 6 it would overshoot to 7 and fail the check below.
    if (row.ends_with(RestIsEmpty)) {
        row.resize(row.size() - RestIsEmpty.size());
        while (cells(row) < cells(header))
            row += EmptySlot;
    }
    if (cells(row) != cells(header))
        throw Error("the row has {} cells and the header {}", cells(row), cells(header));
    return row;
}

GeneratedTable Generate(const fs::path& file, const Formulas& formulas)
{
    const std::vector<SourceLine> lines = ReadLines(file);
    if (lines.empty())
        throw Error("{}: has no header", file.string());
    GeneratedTable table{file.stem().string(), file, lines.front()._Text, {}};

    for (auto first = lines.begin() + 1; first != lines.end();) {
        // A line outside a loop is a block of one, run with a single turn that has no variables.
        auto end = first + 1;
        std::vector<Formulas::Variables> turns(1);
        if (first->_Text.starts_with(LoopStart)) {
            turns = At(file, *first, [&] { return Turns(first->_Text, formulas); });
            // The body is the run of indented lines after the "for" line, so a loop inside a loop
            // is not recognized.
            end = std::find_if(++first, lines.end(), [](const SourceLine& line) { return line._Text[0] != ' '; });
        }
        // The whole block repeats for each turn, rather than each line by itself.
        for (const Formulas::Variables& turn : turns)
            for (const SourceLine& line : std::span(first, end)) {
                const auto make = [&] { return MakeRow(formulas.Fill(line._Text, turn), table._Header); };
                table._Rows.push_back({line._Number, At(file, line, make)});
            }
        first = end;
    }
    return table;
}

} // namespace

std::string GeneratedTable::Text() const
{
    std::string text = _Header + '\n';
    for (const SourceLine& row : _Rows)
        text += row._Text + '\n';
    return text;
}

std::vector<GeneratedTable> GenerateTables(const fs::path& folder)
{
    Formulas formulas;
    const fs::path curves = folder / CurvesFile;
    if (fs::exists(curves))
        for (const SourceLine& line : ReadLines(curves))
            At(curves, line, [&] { formulas.Define(line._Text); });

    std::vector<GeneratedTable> tables;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".csv")
            tables.push_back(Generate(entry.path(), formulas));
    // Directory iteration has no set order; sorting keeps the result the same from run to run.
    std::ranges::sort(tables, {}, &GeneratedTable::_Name);
    return tables;
}

} // namespace wl::pack
