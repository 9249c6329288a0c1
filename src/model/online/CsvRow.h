// One line of a game-data table, as a table class's ADD receives it. Cells are read by their number, from 0; a cell
// that is missing or unreadable is refused with an error that names table, line and column.
#pragma once

#include "base/Enum.h"
#include "base/Format.h"

#include <vector>

namespace wl {

class CsvRow {
public:
    CsvRow(std::string_view table, int line, std::string_view text);

    int Size() const { return static_cast<int>(_Cells.size()); }
    bool IsEmpty(int column) const { return Text(column).empty(); }

    const std::string& Text(int column) const;
    int Int(int column) const { return Get<int>(column); }
    std::int64_t Long(int column) const { return Get<std::int64_t>(column); }
    float Float(int column) const { return Get<float>(column); }
    double Double(int column) const { return Get<double>(column); }

    /// A number, a text, or an enumerator by its name: `row.Get<Stat>(3)`.
    template <class T>
    T Get(int column) const
    {
        return Convert<T>(Text(column), column);
    }

    /// The items of a cell that holds a list separated by "|"; none for an empty cell.
    template <class T>
    std::vector<T> List(int column) const
    {
        std::vector<T> items;
        if (!IsEmpty(column))
            for (const std::string& item : Split(Text(column), '|'))
                items.push_back(Convert<T>(item, column));
        return items;
    }

    /// For a cell that reads well but breaks a rule of its table.
    [[noreturn]] void Refuse(int column, std::string_view reason) const;

    /// The pieces between separators, empty ones included.
    static std::vector<std::string> Split(std::string_view text, char separator);

    /// Reads one piece of a cell; a refusal names that column.
    template <class T>
    static std::optional<T> Parse(const std::string& text)
    {
        if constexpr (NamedEnum<T>)
            return ParseEnum<T>(text);
        else if constexpr (std::same_as<T, int>)
            return ParseInt(text);
        else if constexpr (std::same_as<T, std::int64_t>)
            return ParseLong(text);
        else if constexpr (std::same_as<T, float>)
            return ParseFloat(text);
        else if constexpr (std::same_as<T, double>)
            return ParseDouble(text);
        else
            return text;
    }

    template <class T>
    T Convert(const std::string& text, int column) const
    {
        std::optional<T> value = Parse<T>(text);
        if (!value)
            Refuse(column, '"' + text + (NamedEnum<T> ? "\" is not a known name" : "\" is not a fitting number"));
        return *std::move(value);
    }

private:
    std::string _Table;
    int _Line;
    std::vector<std::string> _Cells;
};

/// Reads the cells of a row from left to right, for wide rows and runs of repeated groups. Give each read a statement
/// or a braced initialiser of its own: the order of function arguments is not defined.
class CsvCursor {
public:
    explicit CsvCursor(const CsvRow& row, int first = 0) : _Row(row), _Next(first) {}

    bool AtEnd() const { return _Next >= _Row.Size(); }
    void Skip(int count = 1) { _Next += count; }

    const std::string& Text() { return _Row.Text(_Next++); }
    int Int() { return Get<int>(); }
    std::int64_t Long() { return Get<std::int64_t>(); }
    float Float() { return Get<float>(); }
    double Double() { return Get<double>(); }

    template <class T>
    T Get()
    {
        return _Row.Get<T>(_Next++);
    }

    template <class T>
    std::vector<T> List()
    {
        return _Row.List<T>(_Next++);
    }

private:
    const CsvRow& _Row;
    int _Next;
};

/// Binds a game-data file to the two operations of the table class that owns it.
struct CsvTable {
    std::string_view _File;
    void (*_Clear)();
    void (*_Add)(const CsvRow& row);

    /// Replaces the table's rows by those of a deciphered file. Its first line is a header and is not read.
    void Load(std::string_view text) const;
};

} // namespace wl
