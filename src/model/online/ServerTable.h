// One of the player's tables on the game server, described once by the class that owns its state: its name and key,
// how a row of the home data is taken in, and what the server should hold now. Advertise is the plain example.
#pragma once

#include "model/online/WireRow.h"

#include <functional>
#include <vector>

namespace wl {

class ServerTable {
public:
    struct Description {
        /// As on the wire: "T_AD".
        std::string _Name;
        /// None for a table with one row a player.
        std::vector<std::string> _Keys{};
        /// Takes one row of the home data. When it throws the row is skipped with a warning, so read every column
        /// and look the key up before changing anything.
        std::function<void(const WireRow&)> _Load{};
        /// Runs after the last row, also when there was none.
        std::function<void()> _Loaded{};
        /// Every row, with all its columns, as the row builders make it from memory; rows at their defaults too.
        std::function<std::vector<WireRow>()> _Rows{};
        /// The cat's stats are summed from this table, so a write of it leaves combat power to be computed again.
        bool _FeedsStats = false;
    };

    /// A server table is a constant of static storage; the home load finds it by its name.
    explicit ServerTable(Description description);
    ServerTable(const ServerTable&) = delete;
    ServerTable& operator=(const ServerTable&) = delete;

    static const ServerTable& Get(std::string_view name);
    static const std::vector<const ServerTable*>& GetAll();

    const Description& GetDescription() const { return _Description; }

    /// Queues a write of the given columns, key columns included; the server keeps the row's others. It replaces a
    /// queued write of the same row and the same set of columns, and goes to the end of the queue. A table that feeds
    /// the stats passes `statsKept` when what changed is a column that no stat is summed from, so that the player's
    /// stats are not summed again for it.
    void Upsert(WireRow row, bool statsKept = false) const;

    /// Queues the removal of the row that the key columns name.
    void Delete(WireRow key) const;

private:
    /// The row becomes the request's body.
    void Write(std::string_view path, WireRow row, bool statsKept) const;

    Description _Description;
    /// The columns of the last write, and their part of its tag.
    mutable std::vector<std::string> _TagColumns;
    mutable std::string _TagTail;
};

/// For `_Rows`: one row for each key, made by the owner's row builder.
template <class Keys, class Builder>
std::vector<WireRow> BuildRows(const Keys& keys, Builder build)
{
    std::vector<WireRow> rows;
    rows.reserve(std::ranges::size(keys));
    for (const auto& key : keys)
        rows.push_back(build(key));
    return rows;
}

} // namespace wl
