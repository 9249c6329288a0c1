#include "model/online/ServerTable.h"

#include "base/Log.h"
#include "model/core/PowerFactor.h"
#include "model/online/RequestQueue.h"

namespace wl {
namespace {

/// Made on first use, since the tables register while statics are initialised.
std::vector<const ServerTable*>& Registry()
{
    static std::vector<const ServerTable*> tables;
    return tables;
}

} // namespace

ServerTable::ServerTable(Description description) : _Description(std::move(description))
{
    Registry().push_back(this);
}

const ServerTable& ServerTable::Get(std::string_view name)
{
    for (const ServerTable* table : Registry())
        if (table->_Description._Name == name)
            return *table;
    throw Error("no class describes the server table {}", name);
}

const std::vector<const ServerTable*>& ServerTable::GetAll()
{
    return Registry();
}

void ServerTable::Upsert(const WireRow& row) const
{
    Write(Request::UpsertPath, row);
}

void ServerTable::Delete(const WireRow& key) const
{
    Write(Request::DeletePath, key);
}

void ServerTable::Write(std::string_view path, const WireRow& row) const
{
    Json tag = Json::Array({path, _Description._Name});
    for (const std::string& key : _Description._Keys)
        tag.Add(row.Text(key));
    for (const auto& [column, value] : row.GetJson().Members())
        tag.Add(column);

    Json body = row.GetJson();
    body.Set("Table", _Description._Name);
    RequestQueue::Add({Request::Kind::Write, std::string(path), tag.Dump(), std::move(body)});
    if (_Description._FeedsStats)
        PowerFactor::MarkStale();
}

} // namespace wl
