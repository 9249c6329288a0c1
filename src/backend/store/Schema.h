/// The fixed list of a player's tables and their columns. Nothing that is not named here is ever stored.
#pragma once

#include "base/Json.h"

#include <span>

namespace wl::backend {

using AccountID = std::int64_t;

struct Column {
    enum class Type { Int, Long, Real, Text };

    std::string _Name;
    Type _Type;

    /// The column's member of `row` in its stored form; refuses a value of another kind.
    Json Read(const Json& row) const;
    /// What it holds until it is written.
    Json Default() const;
};

struct Table {
    std::string _Name;
    /// The leading columns that tell its rows apart; without any, an account has one row.
    int _KeyCount;
    /// The rows that an account may hold, generously more than the game can make.
    int _MostRows;
    std::vector<Column> _Columns;
    /// The column that names the period after which a row is dropped, if there is one.
    std::string _ResetColumn = {};

    static std::span<const Table> All();
    /// Refuses an unknown name.
    static const Table& Named(std::string_view name);

    /// Its array in the home data.
    std::string_view ArrayName() const;
    /// Refuses an unknown name.
    const Column& GetColumn(std::string_view name) const;
};

} // namespace wl::backend
