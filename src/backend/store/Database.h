/// The backend's SQLite file. Statements are fixed texts with bound arguments, so no request can shape one.
#pragma once

#include "base/Json.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <variant>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace wl::backend {

/// Can only be made from a literal.
struct Sql {
    consteval Sql(const char* text) : _Text(text) {}
    const char* _Text;
};

/// A value bound to a statement. It refers to what it was made from rather than copying it, and so lasts no longer
/// than the call that it is given to.
class Argument {
public:
    using Value = std::variant<const Json*, const std::string*, const char*, std::int64_t, double>;

    Argument(const Json& value) : _Value(&value) {}
    Argument(const std::string& text) : _Value(&text) {}
    Argument(const char* text) : _Value(text) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Argument(T number) : _Value(static_cast<std::int64_t>(number)) {}
    Argument(double number) : _Value(number) {}
    /// A truth has no column kind of its own: bind 0 or 1.
    Argument(bool) = delete;

    const Value& Get() const { return _Value; }

private:
    Value _Value;
};

/// Whether a commit waits until it is on the disk. Only the benchmark, to show what that costs, does without.
enum class Durability { Synced, Unsynced };

/// Used by one thread at a time: whoever shares it between threads locks around each use.
class Database {
public:
    using Arguments = std::initializer_list<Argument>;

    /// Opens the file, or makes it with its tables, readable by its owner only. Throws an Error for the person to read
    /// when it cannot; a damaged file is not written to.
    explicit Database(const std::filesystem::path& file, Durability durability = Durability::Synced);
    ~Database();

    /// The result rows, each an object keyed by column name.
    Json Query(Sql sql, Arguments arguments = {});
    /// The first column of the first row; null when there is none.
    Json Value(Sql sql, Arguments arguments = {});
    void Run(Sql sql, Arguments arguments = {}) { Query(sql, arguments); }
    /// Runs a statement that gives no rows, and tells how many rows it wrote.
    int Changes(Sql sql, Arguments arguments = {});
    /// Gives the text of the first column of each result row, without making a value of it.
    void Each(Sql sql, Arguments arguments, const std::function<void(std::string_view)>& text);

    /// Commits what `work` did, or nothing of it if it throws.
    Json Transaction(const std::function<Json()>& work);

private:
    void Open(const std::filesystem::path& file, Durability durability);
    SQLite::Statement& Prepare(Sql sql, Arguments arguments);

    std::unique_ptr<SQLite::Database> _Connection;
    std::map<const char*, std::unique_ptr<SQLite::Statement>> _Prepared;
};

} // namespace wl::backend
