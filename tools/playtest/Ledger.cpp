#include "playtest/Ledger.h"

#include "backend/Backend.h"
#include "base/Log.h"
#include "model/online/NetworkMgr.h"
#include "model/online/ServerTable.h"

namespace wl::playtest {
namespace {

std::string RowName(const ServerTable::Description& table, const Json& row)
{
    std::string name = table._Name;
    for (const std::string& key : table._Keys)
        name += ' ' + row[key].AsString();
    return name;
}

/// What the game keeps to itself on purpose.
bool IsUnsent(const std::string& row, const std::string& column)
{
    // A tutorial has a row in memory from its start, and on the server from its end. A guide task that reads a counter
    // is not written as that counter grows.
    return row.starts_with("T_Tutorial") || (row == "T_Player" && column == "GuideValue");
}

/// A zodiac piece of kind 0 has been taken apart, and its id is as free as one the server has deleted.
bool IsFreed(const ServerTable::Description& table, const Json& row)
{
    return table._Name == "T_ItemEquip" && row["ItemKey"].AsInt() == 0;
}

bool IsSame(const Json& a, const Json& b)
{
    constexpr double singlePrecision = 1e-7;
    constexpr double fifteenDigits = 1e-14;
    const std::optional<double> x = a.TryDouble(), y = b.TryDouble();
    if (!x || !y)
        return a == b;
    return std::abs(*x - *y) <= std::abs(*x) * (std::abs(*x) < 1e6 ? singlePrecision : fifteenDigits);
}

const Json& Find(const std::map<std::string, Json>& rows, const std::string& name)
{
    static const Json none;
    const auto row = rows.find(name);
    return row == rows.end() ? none : row->second;
}

} // namespace

Ledger::Ledger(Session& session) : _Session(session)
{
    NetworkMgr::_OnHome.Connect(*this, [this] {
        _MemoryAtSignIn = InMemory();
        _ServerAtSignIn = OnServer();
        _Left = false;
    });
    // The server has deleted the account, while the game still shows it until the platform has signed out.
    NetworkMgr::_OnOut.Connect(*this, [this] { _Left = true; });
}

Ledger::Rows Ledger::InMemory()
{
    Rows rows;
    for (const ServerTable* table : ServerTable::GetAll())
        if (const ServerTable::Description& description = table->GetDescription(); description._Rows)
            for (const WireRow& row : description._Rows())
                if (!IsFreed(description, row.GetJson()))
                    rows[RowName(description, row.GetJson())] = row.GetJson();
    return rows;
}

Ledger::Rows Ledger::OnServer() const
{
    Rows rows;
    for (const ServerTable* table : ServerTable::GetAll())
        if (const ServerTable::Description& description = table->GetDescription(); description._Rows)
            for (const Json& row : _Session.Server().ReadRows(_Session.Account(), description._Name))
                if (!IsFreed(description, row))
                    rows[RowName(description, row)] = row;
    return rows;
}

void Ledger::CheckBalances()
{
    for (const auto& [name, row] : InMemory())
        for (const auto& [column, value] : row.Members())
            if ((column.ends_with("Value") || column.ends_with("Count")) && !(value.AsDouble() >= 0))
                throw Error("{} has {} {}", name, column, value.Dump());
}

void Ledger::CheckStored() const
{
    if (_Left)
        return;
    const Rows memory = InMemory(), server = OnServer();
    std::string differences;
    for (const auto& [name, row] : memory) {
        for (const auto& [column, value] : row.Members()) {
            const Json& stored = Find(server, name)[column];
            const bool untouched = IsSame(value, Find(_MemoryAtSignIn, name)[column]) &&
                                   (stored.AsDouble() == 0 || IsSame(stored, Find(_ServerAtSignIn, name)[column]));
            if (!IsSame(value, stored) && !untouched && !IsUnsent(name, column))
                differences += fmt::format("\n    {} {} is {}, stored {}", name, column, value.Dump(), stored.Dump());
        }
    }
    for (const auto& [name, row] : server)
        if (!memory.contains(name) && (_MemoryAtSignIn.contains(name) || !_ServerAtSignIn.contains(name)))
            differences += fmt::format("\n    {} is only stored", name);
    if (!differences.empty())
        throw Error("The server has not stored the game as it is:{}", differences);
}

} // namespace wl::playtest
