/*
 * Cuts the text of a table file into lines and each line into cells, and passes the rows one by
 * one to a table class. Load calls _Clear, then _Add for each row, and a CsvRow keeps its table
 * name and line number so that Refuse can name them. Cells know no quoting: a comma always starts
 * a new one.
 */
#include "model/online/CsvRow.h"

#include "base/Log.h"

#include <algorithm>

namespace wl {

CsvRow::CsvRow(std::string_view table, int line, std::string_view text)
    : _Table(table), _Line(line), _Cells(Split(text, ','))
{
}

const std::string& CsvRow::Text(int column) const
{
    if (column < 0 || column >= Size())
        Refuse(column, "the cell is missing");
    return _Cells[column];
}

void CsvRow::Refuse(int column, std::string_view reason) const
{
    // Counted from 1, as an editor shows them.
    throw Error("table {}, line {}, column {}: {}", _Table, _Line, column + 1, reason);
}

std::vector<std::string> CsvRow::Split(std::string_view text, char separator)
{
    // Starting with one piece makes "a,,b" three pieces, the middle one empty, and an empty text
    // one empty piece.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

void CsvTable::Load(std::string_view text) const
{
    _Clear();
    bool pastHeader = false;
    for (int line = 1; !text.empty(); ++line) {
        const std::string_view content = text.substr(0, text.find_first_of("\r\n"));
        text.remove_prefix(content.size());
        // "\r\n" goes as one break, and nothing is removed after a last line that has no break.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
        // Blank lines still count towards the line number, but are never taken for the header.
        if (content.empty())
            continue;
        if (pastHeader)
            _Add(CsvRow(_File, line, content));
        pastHeader = true;
    }
}

} // namespace wl
