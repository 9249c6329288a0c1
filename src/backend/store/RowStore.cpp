#include "backend/store/RowStore.h"

#include "backend/store/Database.h"

namespace wl::backend {

namespace {

std::string KeyOf(const Table& table, const Json& row)
{
    Json key = Json::Array();
    for (const Column& column : std::span(table._Columns).first(static_cast<std::size_t>(table._KeyCount)))
        key.Add(column.Read(row));
    return key.Dump();
}

/// Filling in on the way out lets a column be added to the schema without touching stored rows.
Json Whole(const Table& table, const Json& stored)
{
    Json row;
    for (const Column& column : table._Columns)
        row.Set(column._Name, stored.Has(column._Name) ? stored[column._Name] : column.Default());
    return row;
}

} // namespace

Json RowStore::Select(std::string_view table) const
{
    const Table& schema = Table::Named(table);
    Json rows = Json::Array();
    for (const Json& stored :
         _Database.Query("SELECT data FROM game_rows WHERE account = ? AND kind = ? ORDER BY rowid", {_Account, table}))
        rows.Add(Whole(schema, Json::Parse(stored["data"].AsString())));
    return rows;
}

Json RowStore::Find(std::string_view table, const Json& key) const
{
    const Table& schema = Table::Named(table);
    const Json data = _Database.Value("SELECT data FROM game_rows WHERE account = ? AND kind = ? AND row_key = ?",
                                      {_Account, table, KeyOf(schema, key)});
    return data.IsNull() ? Json() : Whole(schema, Json::Parse(data.AsString()));
}

void RowStore::Upsert(std::string_view table, const Json& columns)
{
    const Table& schema = Table::Named(table);
    Json row = Whole(schema, Find(table, columns));
    for (const Json::Member& member : columns.Members())
        row.Set(member.first, schema.GetColumn(member.first).Read(columns));
    _Database.Run("INSERT INTO game_rows VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET data = excluded.data",
                  {_Account, table, KeyOf(schema, columns), row.Dump()});
}

void RowStore::Delete(std::string_view table, const Json& key)
{
    _Database.Run("DELETE FROM game_rows WHERE account = ? AND kind = ? AND row_key = ?",
                  {_Account, table, KeyOf(Table::Named(table), key)});
}

} // namespace wl::backend
