/*
 * Generates the job's tables, splits their lines into cells, and indexes the rows by key, so that
 * checks can read cells by column name. Each row keeps its source and line, which a failed Require
 * puts into the error it throws. Checks run row by row through Job::Try, and the walk over items
 * is built on the walk over rows. Rows point into their table and the index points at the rows, so
 * a table must stay in place once filled.
 */
#include "check/DataSet.h"

#include "base/Format.h"
#include "base/Log.h"
#include "model/online/CsvRow.h"
#include "pack/Files.h"

#include <algorithm>

namespace wl::check {
namespace {

bool IsKeyedByPosition(std::string_view table)
{
    // These tables are keyed by row position, counted from 0: the third row is found under "2".
    return table == "FishingRod" || table == "Artifact" || table == "Treasure";
}

} // namespace

Row::Row(const pack::GeneratedTable& table, const std::vector<std::string>& columns, const pack::SourceLine& line)
    : _Table(&table), _Columns(&columns), _Line(line._Number), _Cells(CsvRow::Split(line._Text, ','))
{
}

const std::string& Row::Text(std::string_view column) const
{
    const auto found = std::ranges::find(*_Columns, column);
    if (found == _Columns->end())
        throw Error("{}: the header has no column {}", _Table->_Source.string(), column);
    return _Cells[found - _Columns->begin()];
}

double Row::Number(std::string_view column) const
{
    const std::optional<double> number = ParseDouble(Text(column));
    // Throws when the cell does not parse, so the value below is present.
    Require(number.has_value(), "{} is not a number", column);
    return *number;
}

std::vector<std::string> Row::List(std::string_view column) const
{
    return Text(column).empty() ? std::vector<std::string>() : CsvRow::Split(Text(column), '|');
}

void Row::Refuse(std::string_view reason) const
{
    throw pack::ContentError(_Table->_Source, _Line, reason);
}

DataSet::DataSet(Job& job) : _Job(job)
{
    for (pack::GeneratedTable& source : pack::GenerateTables(job.Content() / "tables")) {
        const auto [entry, isNew] = _Tables.try_emplace(source._Name);
        if (!isNew)
            throw pack::ContentError(source._Source, 1, "another folder has a table of this name");
        Table& table = entry->second;
        // The source moves to its final place before any row is made, because rows keep pointers
        // to it and to the columns. Map entries do not move when more tables are added.
        table._Source = std::move(source);
        table._Columns = CsvRow::Split(table._Source._Header, ',');
        for (const pack::SourceLine& line : table._Source._Rows)
            table._Rows.emplace_back(table._Source, table._Columns, line);
        // Indexing waits until all rows are in, since a growing vector could move them and leave
        // the pointers dangling. Rows with the same key share one list, in file order.
        for (int position = 0; const Row& row : table._Rows)
            table._ByKey[IsKeyedByPosition(entry->first) ? std::to_string(position++) : row.FirstCell()].push_back(
                &row);
    }
}

const DataSet::Table& DataSet::Get(std::string_view table) const
{
    const auto found = _Tables.find(table);
    if (found == _Tables.end())
        throw Error("the table {}.csv is missing", table);
    return found->second;
}

const std::vector<const Row*>& DataSet::Find(std::string_view table, const std::string& key) const
{
    // Static, so the reference returned for an unknown key stays valid. An unknown table still
    // throws.
    static const std::vector<const Row*> none;
    const auto& byKey = Get(table)._ByKey;
    const auto found = byKey.find(key);
    return found != byKey.end() ? found->second : none;
}

void DataSet::EachRow(std::string_view table, const std::function<void(const Row&)>& check) const
{
    for (const Row& row : Get(table)._Rows)
        _Job.Try([&] { check(row); });
}

void DataSet::EachItem(std::string_view table, std::string_view columns,
                       const std::function<void(const Row&, const std::string&)>& check) const
{
    for (const std::string& column : pack::Words(columns))
        EachRow(table, [&](const Row& row) {
            // The first bad item ends the check of this cell; the row's other columns are walked
            // separately.
            for (const std::string& item : row.List(column))
                check(row, item);
        });
}

} // namespace wl::check
