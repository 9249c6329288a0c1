#include "model/online/ServerTable.h"

#include "base/Log.h"
#include "model/core/Player.h"
#include "model/core/PowerFactor.h"
#include "model/online/RequestQueue.h"

#include <algorithm>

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

void ServerTable::Upsert(WireRow row, bool statsKept) const
{
    Write(Request::UpsertPath, std::move(row), statsKept);
}

void ServerTable::Delete(WireRow key) const
{
    Write(Request::DeletePath, std::move(key), false);
}

void ServerTable::Write(std::string_view path, WireRow row, bool statsKept) const
{
    // The tag lists the path, the table, the key's values and the columns. A table writes the same columns time after
    // time, so their part of the text is kept from the last write.
    Json head = Json::Array({path, _Description._Name});
    for (const std::string& key : _Description._Keys)
        head.Add(row.Text(key));
    const Json::MemberList& members = row.GetJson().Members();
    if (!std::ranges::equal(members, _TagColumns, {}, &Json::Member::first)) {
        _TagColumns.clear();
        Json columns = Json::Array(std::initializer_list<Json>{});
        for (const auto& [column, value] : members) {
            _TagColumns.push_back(column);
            columns.Add(column);
        }
        // "[a,b]" becomes ",a,b]", to follow the head's items.
        _TagTail = columns.Dump();
        _TagTail.erase(0, 1);
        if (!_TagColumns.empty())
            _TagTail.insert(0, 1, ',');
    }
    std::string tag = head.Dump();
    tag.pop_back();
    tag += _TagTail;

    Json body = std::move(row).TakeJson();
    body.Set("Table", _Description._Name);
    RequestQueue::Add({Request::Kind::Write, std::string(path), std::move(tag), std::move(body)});
    if (_Description._FeedsStats) {
        if (!statsKept)
            Player::ForgetStats();
        PowerFactor::MarkStale();
    }
}

} // namespace wl
