#include "backend/store/Database.h"

#include "backend/store/RowStore.h"

#include "base/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wl::backend {

namespace {

constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;
constexpr auto OwnerPermissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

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
    CREATE TABLE row_layouts (kind TEXT PRIMARY KEY, columns TEXT NOT NULL);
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

/// What brings a file of each earlier layout to the next, the first from layout 1 to 2. A new file is made with
/// `Layout`, which is the last of them.
constexpr const char* Steps[] = {
    // The columns that the stored rows were completed to.
    "CREATE TABLE row_layouts (kind TEXT PRIMARY KEY, columns TEXT NOT NULL)",
    // Tokens lapse, and a login holds the platform's token that proved it. Those of the layouts before, which never
    // lapsed, lapse later than any other until the server dates them; the logins, made without proof, end.
    R"(
    DROP TABLE vouchers;
    ALTER TABLE player_tokens ADD COLUMN expiry REAL NOT NULL DEFAULT 1e300;
    DROP TABLE logins;
    CREATE TABLE logins (
        token TEXT PRIMARY KEY, account INTEGER UNIQUE REFERENCES accounts ON DELETE SET NULL,
        player_token TEXT NOT NULL, expiry REAL NOT NULL);
    )",
};
constexpr int LayoutVersion = 1 + static_cast<int>(std::size(Steps));

void Bind(SQLite::Statement& statement, int index, const Json& value);

void Bind(SQLite::Statement& statement, int index, const Argument& argument)
{
    std::visit(
        [&](const auto& value) {
            using Type = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Type, const Json*>)
                Bind(statement, index, *value);
            else if constexpr (std::is_same_v<Type, const std::string*>)
                statement.bindNoCopy(index, *value);
            else if constexpr (std::is_same_v<Type, const char*>)
                statement.bindNoCopy(index, value);
            else
                statement.bind(index, value);
        },
        argument.Get());
}

void Bind(SQLite::Statement& statement, int index, const Json& value)
{
    if (value.IsInteger())
        statement.bind(index, value.AsLong());
    else if (value.IsNumber())
        statement.bind(index, value.AsDouble());
    else if (value.IsNull())
        statement.bind(index);
    else if (const std::string* text = value.TryText())
        statement.bindNoCopy(index, *text); // The arguments outlive every step that reads them.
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
    // Without its file, the log holds pages of a database that is gone.
    if (const std::filesystem::path log = file.string() + "-wal"; !std::filesystem::exists(file))
        return std::filesystem::exists(log) && !std::filesystem::is_empty(log);
    // A new file is made whole before it takes this name, so an empty one has lost what it held.
    if (std::filesystem::is_empty(file))
        return true;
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

/// Makes the file with its tables under another name and then gives it its own, so that a file of that name is never
/// new or half made. The log and the shared memory take the file's permissions.
void Create(const std::filesystem::path& file)
{
    const std::string draft = file.string() + ".new";
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(draft + suffix);
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OwnerOnly);
    if (descriptor < 0 || close(descriptor) != 0)
        throw std::filesystem::filesystem_error("cannot make", draft, std::error_code(errno, std::generic_category()));
    {
        SQLite::Database made(draft, SQLite::OPEN_READWRITE);
        made.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
        SQLite::Transaction transaction(made);
        made.exec(fmt::format("{} PRAGMA user_version = {}", Layout, LayoutVersion));
        transaction.commit();
    }
    std::filesystem::rename(draft, file);
}

Error Unopenable(const std::filesystem::path& file, const std::exception& error)
{
    return Error("The saved games in {} cannot be opened: {}.\nCheck that the disk is not full and that the folder can "
                 "be written to.",
                 file.string(), error.what());
}

} // namespace

Database::Database(const std::filesystem::path& file, Durability durability)
{
    // SQLite counts the memory that it takes under a lock of its own with every allocation, for figures that nothing
    // here reads. It can be told so only before it first starts; later, it refuses and counts on.
    static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    static_cast<void>(uncounted);
    if (IsDamaged(file))
        throw Error(
            "The saved games in {} are damaged, and have been left as they are.\nPut a backup in their place, or "
            "move the file and its {} away to start afresh.",
            file.string(), file.filename().string() + "-wal");
    try {
        Open(file, durability);
    } catch (const SQLite::Exception& error) {
        throw Unopenable(file, error);
    } catch (const std::filesystem::filesystem_error& error) {
        throw Unopenable(file, error);
    }
}

void Database::Open(const std::filesystem::path& file, Durability durability)
{
    if (!std::filesystem::exists(file))
        Create(file);
    // A file of an older version may have been readable by all.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (const std::filesystem::path part = file.string() + suffix; std::filesystem::exists(part))
            std::filesystem::permissions(part, OwnerPermissions);
    // The backend's own lock lets one thread at a time use the connection, so SQLite need not take a lock of its own
    // with every call as well.
    _Connection = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    // The folder's lock keeps every other server away, so the file is locked once rather than at each transaction.
    _Connection->exec("PRAGMA locking_mode = EXCLUSIVE");
    // Each answered write is on the disk, for the game forgets it once answered.
    _Connection->exec(durability == Durability::Synced ? "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL"
                                                       : "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    _Connection->exec("PRAGMA foreign_keys = ON");
    const int version = Value("PRAGMA user_version").AsInt();
    if (version > LayoutVersion)
        throw Error("{} was written by a newer version of the game", file.string());
    if (version == 0 && Value("SELECT count(*) FROM sqlite_schema").AsInt() > 0)
        throw Error("{} holds something other than the saved games", file.string());
    SQLite::Transaction transaction(*_Connection);
    if (version == 0) // made by a version that gave the file its name before its tables
        _Connection->exec(Layout);
    else
        for (int from = version; from < LayoutVersion; ++from)
            _Connection->exec(Steps[from - 1]);
    _Connection->exec(fmt::format("PRAGMA user_version = {}", LayoutVersion));
    RowStore::CompleteStoredRows(*this);
    transaction.commit();
}

Database::~Database() = default;

SQLite::Statement& Database::Prepare(Sql sql, Arguments arguments)
{
    std::unique_ptr<SQLite::Statement>& statement = _Prepared[sql._Text];
    if (!statement)
        statement = std::make_unique<SQLite::Statement>(*_Connection, sql._Text);
    statement->tryReset();
    // Texts are bound where they stand, so none of the last call's may outlast it.
    statement->clearBindings();
    int index = 0;
    for (const Argument& argument : arguments)
        Bind(*statement, ++index, argument);
    return *statement;
}

Json Database::Query(Sql sql, Arguments arguments)
{
    SQLite::Statement& statement = Prepare(sql, arguments);
    Json rows = Json::Array();
    while (statement.executeStep()) {
        Json row;
        for (int column = 0; column < statement.getColumnCount(); ++column)
            row.Set(statement.getColumnName(column), Read(statement.getColumn(column)));
        rows.Add(std::move(row));
    }
    return rows;
}

int Database::Changes(Sql sql, Arguments arguments)
{
    return Prepare(sql, arguments).exec();
}

void Database::Each(Sql sql, Arguments arguments, const std::function<void(std::string_view)>& text)
{
    SQLite::Statement& statement = Prepare(sql, arguments);
    while (statement.executeStep()) {
        const SQLite::Column column = statement.getColumn(0);
        text({column.getText(), static_cast<std::size_t>(column.getBytes())});
    }
}

Json Database::Value(Sql sql, Arguments arguments)
{
    SQLite::Statement& statement = Prepare(sql, arguments);
    Json value;
    // Run to its end as Query does, so that a statement that writes has done so whole.
    for (bool first = true; statement.executeStep(); first = false)
        if (first)
            value = Read(statement.getColumn(0));
    return value;
}

Json Database::Transaction(const std::function<Json()>& work)
{
    // Prepared like the rest, rather than parsed again for each request.
    Run("BEGIN");
    try {
        Json result = work();
        Run("COMMIT");
        return result;
    } catch (...) {
        // A failed commit may have rolled back already.
        if (!sqlite3_get_autocommit(_Connection->getHandle()))
            sqlite3_exec(_Connection->getHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace wl::backend
