/// The generated tables as the checks read them: cells by the name of their column, and faults by source file and line.
#pragma once

#include "pack/Job.h"
#include "pack/TableGenerator.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace wl::check {

using pack::Job;

class Row {
public:
    Row(const pack::GeneratedTable& table, const std::vector<std::string>& columns, const pack::SourceLine& line);

    const std::string& Text(std::string_view column) const;
    double Number(std::string_view column) const;
    /// The items of a cell, separated by "|"; none for an empty cell.
    std::vector<std::string> List(std::string_view column) const;
    const std::string& FirstCell() const { return _Cells.front(); }

    /// Throws a fault of this row unless the condition holds.
    template <class... Args>
    void Require(bool condition, fmt::format_string<Args...> format, Args&&... args) const
    {
        if (!condition)
            Refuse(fmt::vformat(format, fmt::make_format_args(args...)));
    }

private:
    [[noreturn]] void Refuse(std::string_view reason) const;

    const pack::GeneratedTable* _Table;
    const std::vector<std::string>* _Columns;
    int _Line;
    std::vector<std::string> _Cells;
};

class DataSet {
public:
    struct Table {
        pack::GeneratedTable _Source;
        std::vector<std::string> _Columns;
        std::vector<Row> _Rows;
        /// The rows under each key: the first cell, or the position in a table that has no key column.
        std::map<std::string, std::vector<const Row*>> _ByKey;
    };

    /// Generates the tables of the job's content.
    explicit DataSet(Job& job);
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    Job& GetJob() const { return _Job; }
    const std::map<std::string, Table, std::less<>>& Tables() const { return _Tables; }
    const Table& Get(std::string_view table) const;
    /// Empty when the table lacks the key.
    const std::vector<const Row*>& Find(std::string_view table, const std::string& key) const;

    /// Runs a check on every row. A fault ends only the check of its own row.
    void EachRow(std::string_view table, const std::function<void(const Row&)>& check) const;
    /// The same for each item of the named columns, which are separated by blanks.
    void EachItem(std::string_view table, std::string_view columns,
                  const std::function<void(const Row&, const std::string&)>& check) const;

private:
    Job& _Job;
    std::map<std::string, Table, std::less<>> _Tables;
};

} // namespace wl::check
