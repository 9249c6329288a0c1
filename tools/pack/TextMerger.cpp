/*
 * Joins text files of the same columns into one table and leaves out the rows that fail a check.
 * Merge nests two levels of Job::Try: the outer one gives up a file with a wrong header, the inner
 * one a single row, so the other rows still get in and each fault is recorded. Check compares a
 * row with the header and its first language, and remembers where each key was first seen, across
 * files.
 */
#include "pack/TextMerger.h"

#include "base/TextTable.h"
#include "pack/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace wl::pack {
namespace {

/// The argument numbers that a text uses. Nothing when one of its braces is neither doubled nor a placeholder's.
std::optional<std::set<std::string_view>> Placeholders(std::string_view text)
{
    // A set, so translations may reorder or repeat placeholders: "{0} of {1:x}" and "{1} {0}" both
    // give 0 and 1.
    std::set<std::string_view> numbers;
    for (std::size_t at = 0; (at = text.find_first_of("{}", at)) != text.npos;) {
        const std::string_view rest = text.substr(at + 1);
        if (rest.starts_with(text[at])) {
            at += 2;
            continue;
        }
        const std::string_view inside = rest.substr(0, rest.find('}'));
        const std::string_view number = inside.substr(0, inside.find(':'));
        // `inside` equals `rest` when no closing brace follows.
        if (text[at] == '}' || inside == rest || number.empty() ||
            number.find_first_not_of("0123456789") != number.npos)
            return std::nullopt;
        numbers.insert(number);
        at += inside.size() + 2;
    }
    return numbers;
}

std::string Quote(const std::string& cell)
{
    std::string quoted;
    // A line break becomes a backslash and an "n", which keeps each row on one line. Quotes are
    // doubled, and a cell with a comma or quote is wrapped in quotes.
    for (const char c : cell)
        quoted += c == '"' ? "\"\"" : c == '\n' ? "\\n" : std::string(1, c);
    return cell.find_first_of(",\"") == cell.npos ? quoted : '"' + quoted + '"';
}

std::string Line(const std::vector<std::string>& cells)
{
    std::string line;
    for (const std::string& cell : cells)
        line += Quote(cell) + ',';
    // Turns the last comma into the line's end, so there must be at least one cell.
    line.back() = '\n';
    return line;
}

} // namespace

TextMerger::TextMerger(std::vector<std::string> languages) : _Header(std::move(languages))
{
    _Header.insert(_Header.begin(), "Key");
}

std::string TextMerger::Merge(Job& job, const std::vector<fs::path>& files)
{
    std::string table = Line(_Header);
    for (const fs::path& file : files) {
        job.Try([&] {
            const std::vector<TextRow> rows = ParseTextTable(ReadFile(file));
            if (rows.empty() || rows.front()._Cells != _Header)
                throw ContentError(file, 1, fmt::format("the header must be {}", fmt::join(_Header, ",")));
            for (const TextRow& row : std::span(rows).subspan(1))
                if (job.Try([&] { Check(file, row); }))
                    table += Line(row._Cells);
        });
    }
    return table;
}

void TextMerger::Check(const fs::path& file, const TextRow& row)
{
    const std::vector<std::string>& cells = row._Cells;
    const auto refuse = [&](std::string_view reason) {
        throw ContentError(file, row._Line, fmt::format("\"{}\" {}", cells.front(), reason));
    };

    // Must come first: the loops below use the row's columns to index the header.
    if (cells.size() != _Header.size())
        refuse(fmt::format("has {} texts for {} languages", cells.size() - 1, _Header.size() - 1));
    for (std::size_t column = 0; column < cells.size(); ++column)
        if (cells[column].empty())
            refuse("has nothing under " + _Header[column]);
    for (std::size_t column = 1; column < cells.size(); ++column) {
        if (!Placeholders(cells[column]))
            refuse("has a lone brace in " + _Header[column]);
        if (Placeholders(cells[column]) != Placeholders(cells[1]))
            refuse(fmt::format("has other placeholders in {} than in {}", _Header[column], _Header[1]));
    }
    // Comes last, so a row refused above does not claim its key, and a later good row may still
    // use it.
    const auto [first, isNew] = _Places.emplace(cells.front(), fmt::format("{}:{}", file.string(), row._Line));
    if (!isNew)
        refuse("stands already at " + first->second);
}

} // namespace wl::pack
