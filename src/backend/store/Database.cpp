#include "backend/store/Database.h"

#include "base/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace wl::backend {

namespace {

constexpr int LayoutVersion = 2;

// Secrets and tokens are stored as their SHA-256, and a token is good until its expiry. A login keeps the platform
// token that it was made with, so that a sign-out ends both. AUTOINCREMENT keeps a retried delete from hitting a newer
// row.
constexpr const char* Layout = R"(
    CREATE TABLE players (id INTEGER PRIMARY KEY AUTOINCREMENT);
    CREATE TABLE links (
        provider INTEGER NOT NULL, secret TEXT NOT NULL, player INTEGER NOT NULL REFERENCES players,
        PRIMARY KEY (provider, secret), UNIQUE (player, provider));
    CREATE TABLE player_tokens (
        token TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players, expiry REAL NOT NULL);
    CREATE TABLE receipts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, proof TEXT NOT NULL UNIQUE,
        player INTEGER NOT NULL REFERENCES players, product TEXT NOT NULL);

    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL REFERENCES players, country TEXT NOT NULL,
        name TEXT UNIQUE COLLATE NOCASE, reset_day INTEGER NOT NULL,
        UNIQUE (player, country));
    CREATE TABLE logins (
        token TEXT PRIMARY KEY, account INTEGER UNIQUE REFERENCES accounts ON DELETE SET NULL,
        player_token TEXT NOT NULL, expiry REAL NOT NULL);
    CREATE TABLE game_rows (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        kind TEXT NOT NULL, row_key TEXT NOT NULL, data TEXT NOT NULL,
        UNIQUE (account, kind, row_key));
    CREATE TABLE mail (
        id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        info TEXT NOT NULL, expiry REAL NOT NULL,
        reward_type TEXT NOT NULL, reward_key INTEGER NOT NULL, reward_value INTEGER NOT NULL);
    CREATE INDEX mail_by_account ON mail (account);
    CREATE TABLE closed_seasons (season INTEGER NOT NULL, country TEXT NOT NULL, PRIMARY KEY (season, country));
    CREATE TABLE final_ranks (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        season INTEGER NOT NULL, game TEXT NOT NULL, rank INTEGER NOT NULL,
        PRIMARY KEY (account, season, game));
)";

/// From the first layout, whose tokens never expired: they are given a day from now.
constexpr const char* ExpiringTokens = R"(
    DROP TABLE vouchers;
    ALTER TABLE player_tokens ADD COLUMN expiry REAL NOT NULL DEFAULT 0;
    UPDATE player_tokens SET expiry = CAST(strftime('%s', 'now') AS REAL) + 86400;
    DROP TABLE logins;
    CREATE TABLE logins (
        token TEXT PRIMARY KEY, account INTEGER UNIQUE REFERENCES accounts ON DELETE SET NULL,
        player_token TEXT NOT NULL, expiry REAL NOT NULL);
)";

void Bind(SQLite::Statement& statement, int index, const Json& value)
{
    if (value.IsInteger())
        statement.bind(index, value.AsLong());
    else if (value.IsNumber())
        statement.bind(index, value.AsDouble());
    else if (value.IsNull())
        statement.bind(index);
    else
        statement.bind(index, value.AsString());
}

Json Read(const SQLite::Column& column)
{
    if (column.isInteger())
        return column.getInt64();
    if (column.isFloat())
        return column.getDouble();
    return column.isNull() ? Json() : Json(column.getString());
}

/// Looks without writing, so that whatever can be rescued from a damaged file stays as it is.
bool IsDamaged(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
        return false;
    // An empty file would be taken for a new one, and the changes that wait in its log thrown away.
    if (const std::filesystem::path log = file.string() + "-wal"; std::filesystem::is_empty(file))
        return std::filesystem::exists(log) && !std::filesystem::is_empty(log);
    try {
        SQLite::Database reader(file.string(), SQLite::OPEN_READONLY);
        return reader.execAndGet("PRAGMA integrity_check(1)").getString() != "ok" ||
               (reader.tableExists("game_rows") &&
                reader.execAndGet("SELECT count(*) FROM game_rows WHERE NOT json_valid(data)").getInt() > 0);
    } catch (const SQLite::Exception& error) {
        // Any other trouble shows when the file is opened for use.
        return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
    }
}

} // namespace

Database::Database(const std::filesystem::path& file)
{
    if (IsDamaged(file))
        throw Error(
            "The saved games in {} are damaged, and have been left as they are.\nPut a backup in their place, or "
            "move the file away to start afresh.",
            file.string());
    try {
        Open(file);
    } catch (const SQLite::Exception& error) {
        throw Error("The saved games in {} cannot be opened: {}.\nCheck that the disk is not full and that the folder "
                    "can be written to.",
                    file.string(), error.what());
    }
}

void Database::Open(const std::filesystem::path& file)
{
    _Connection = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    _Connection->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    const int version = Value("PRAGMA user_version").AsInt();
    if (version > LayoutVersion)
        throw Error("{} was written by a newer version of the game", file.string());
    if (version == 0) {
        SQLite::Transaction transaction(*_Connection);
        _Connection->exec(fmt::format("{} PRAGMA user_version = {}", Layout, LayoutVersion));
        transaction.commit();
    } else if (version == 1) {
        SQLite::Transaction transaction(*_Connection);
        _Connection->exec(fmt::format("{} PRAGMA user_version = {}", ExpiringTokens, LayoutVersion));
        transaction.commit();
    }
}

Database::~Database() = default;

Json Database::Query(Sql sql, Arguments arguments)
{
    std::unique_ptr<SQLite::Statement>& statement = _Prepared[sql._Text];
    if (!statement)
        statement = std::make_unique<SQLite::Statement>(*_Connection, sql._Text);
    statement->tryReset();
    int index = 0;
    for (const Json& argument : arguments)
        Bind(*statement, ++index, argument);

    Json rows = Json::Array();
    while (statement->executeStep()) {
        Json row;
        for (int column = 0; column < statement->getColumnCount(); ++column)
            row.Set(statement->getColumnName(column), Read(statement->getColumn(column)));
        rows.Add(std::move(row));
    }
    return rows;
}

Json Database::Value(Sql sql, Arguments arguments)
{
    const Json rows = Query(sql, arguments);
    return rows.Size() > 0 ? rows[0].Members().front().second : Json();
}

Json Database::Transaction(const std::function<Json()>& work)
{
    SQLite::Transaction transaction(*_Connection);
    Json result = work();
    transaction.commit();
    return result;
}

} // namespace wl::backend
