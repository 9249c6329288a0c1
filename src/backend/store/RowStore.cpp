#include "backend/store/RowStore.h"

#include "backend/Refusal.h"
#include "backend/store/Database.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace wl::backend {

namespace {

std::string KeyOf(const Table& table, const Json& row)
{
    Json key = Json::Array();
    for (const Column& column : std::span(table._Columns).first(static_cast<std::size_t>(table._KeyCount)))
        key.Add(column.Read(row));
    return key.Dump();
}

/// Every column of the schema, in its order, from what is stored; a column that is not there reads its default.
Json Whole(const Table& table, const Json& stored)
{
    Json row;
    for (const Column& column : table._Columns)
        row.Set(column._Name, stored.Has(column._Name) ? stored[column._Name] : column.Default());
    return row;
}

/// The names of a table's columns, as the stored rows were last completed to them.
std::string LayoutOf(const Table& table)
{
    std::string names;
    for (const Column& column : table._Columns)
        names += column._Name + ' ';
    return names;
}

} // namespace

void RowStore::CompleteStoredRows(Database& database)
{
    for (const Table& table : Table::All()) {
        const std::string layout = LayoutOf(table);
        if (database.Value("SELECT columns FROM row_layouts WHERE kind = ?", {table._Name}).AsString() == layout)
            continue;
        for (const Json& stored : database.Query("SELECT rowid, data FROM game_rows WHERE kind = ?", {table._Name}))
            database.Run("UPDATE game_rows SET data = ? WHERE rowid = ?",
                         {Whole(table, Json::Parse(stored["data"].AsString())).Dump(), stored["rowid"]});
        database.Run("INSERT INTO row_layouts VALUES (?, ?) ON CONFLICT DO UPDATE SET columns = excluded.columns",
                     {table._Name, layout});
    }
}

Json RowStore::Select(std::string_view table) const
{
    return Json::Parse(SelectWritten(table));
}

std::string RowStore::SelectWritten(std::string_view table) const
{
    const Table& schema = Table::Named(table);
    std::string rows = "[";
    _Database.Each("SELECT data FROM game_rows WHERE account = ? AND kind = ? ORDER BY rowid", {_Account, schema._Name},
                   [&rows](std::string_view data) {
                       if (rows.size() > 1)
                           rows += ',';
                       rows += data;
                   });
    return rows += ']';
}

Json RowStore::Find(std::string_view table, const Json& key) const
{
    const Table& schema = Table::Named(table);
    const Json data = _Database.Value("SELECT data FROM game_rows WHERE account = ? AND kind = ? AND row_key = ?",
                                      {_Account, schema._Name, KeyOf(schema, key)});
    return data.IsNull() ? Json() : Json::Parse(data.AsString());
}

void RowStore::Upsert(std::string_view table, const Json& columns)
{
    const Table& schema = Table::Named(table);
    // A write of every column, as the game's usually are, needs nothing of the stored row: where there is one, it is
    // written over in place, and only where there is none is the table's size checked before a new one is added. A
    // write of some columns completes the stored row, and writes it over in place too.
    const bool whole =
        std::ranges::all_of(schema._Columns, [&](const Column& column) { return columns.Has(column._Name); });
    const Json stored = whole ? Json() : Find(table, columns);
    // Each column in the schema's place, read in the order of the members, so that a refusal names the first bad one.
    std::vector<Json> values(schema._Columns.size());
    for (const Json::Member& member : columns.Members()) {
        const Column& column = schema.GetColumn(member.first);
        values[static_cast<std::size_t>(&column - schema._Columns.data())] = column.Read(columns);
    }
    // The row's text and its key's are written from the values at once, as the row and the key would dump them.
    std::string key = "[", data = "{";
    for (std::size_t at = 0; at < values.size(); ++at) {
        const Column& column = schema._Columns[at];
        if (values[at].IsNull())
            values[at] = stored.Has(column._Name) ? stored[column._Name] : column.Default();
        const std::string value = values[at].Dump();
        const char* separator = at == 0 ? "" : ",";
        if (std::cmp_less(at, schema._KeyCount))
            key.append(separator).append(value);
        data.append(separator).append("\"").append(column._Name).append("\":").append(value);
    }
    key += ']';
    data += '}';
    if ((whole || !stored.IsNull()) &&
        _Database.Changes("UPDATE game_rows SET data = ? WHERE account = ? AND kind = ? AND row_key = ?",
                          {data, _Account, schema._Name, key}) > 0)
        return;
    if (schema._KeyCount > 0 && (whole || stored.IsNull()) &&
        _Database.Value("SELECT count(*) FROM game_rows WHERE account = ? AND kind = ?", {_Account, schema._Name})
                .AsInt() >= schema._MostRows)
        throw Refusal::Malformed(
            fmt::format("{} holds {} rows, as many as the game can make and more", schema._Name, schema._MostRows));
    _Database.Run("INSERT INTO game_rows VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET data = excluded.data",
                  {_Account, schema._Name, key, data});
}

void RowStore::Delete(std::string_view table, const Json& key)
{
    const Table& schema = Table::Named(table);
    _Database.Run("DELETE FROM game_rows WHERE account = ? AND kind = ? AND row_key = ?",
                  {_Account, schema._Name, KeyOf(schema, key)});
}

} // namespace wl::backend
