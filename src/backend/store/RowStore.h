/// One account's rows, each stored as the JSON text of all its columns. Every statement is bound to that account, so it
/// can reach no other. An account holds at most the rows of a table that its schema allows.
#pragma once

#include "backend/store/Schema.h"

namespace wl::backend {

class Database;

class RowStore {
public:
    RowStore(Database& database, AccountID account) : _Database(database), _Account(account) {}

    /// Brings the stored rows of each table whose columns have changed to today's, so that rows are served as they
    /// are stored. Runs as the database opens.
    static void CompleteStoredRows(Database& database);

    /// The table's rows, oldest first, each with every column.
    Json Select(std::string_view table) const;
    /// The same as JSON text, copied as it is stored.
    std::string SelectWritten(std::string_view table) const;
    /// The row that the key columns of `key` name, or null.
    Json Find(std::string_view table, const Json& key = {}) const;
    /// Writes the given columns, making the row if need be and keeping its other columns.
    void Upsert(std::string_view table, const Json& columns);
    void Delete(std::string_view table, const Json& key);

private:
    Database& _Database;
    AccountID _Account;
};

} // namespace wl::backend
