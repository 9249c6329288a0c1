/*
 * Puts the shared clock, random source and request queue into a known state before a test, feeds
 * tables and home rows to the model, and reads back or answers what the model queued for the
 * server. Writes, deletes and paths are all read from that one queue, so ClearWrites() empties all
 * three.
 */
#include "tests/model/Fixture.h"

#include "engine/Random.h"
#include "model/online/RequestQueue.h"

namespace wl {
namespace {

std::vector<WireRow> QueuedRows(std::string_view path, std::string_view table)
{
    std::vector<WireRow> rows;
    for (const Request& request : RequestQueue::GetAll())
        if (request._Url == path && request._Body["Table"].AsString() == table)
            rows.push_back(WireRow::FromJson(request._Body));
    return rows;
}

} // namespace

ModelTest::ModelTest()
{
    // The clock is static and outlives a test, so its offset and time are set anew here.
    _Clock.SetUtcOffset(0);
    SetTime(StartTime);
    Seed(1);
    ClearWrites();
}

std::string ModelTest::WithHeader(std::string_view rows)
{
    std::string text = "header\n";
    // A blank line gives npos, which min() turns into the line's size, so substr() yields an empty
    // line instead of throwing.
    for (const std::string& line : CsvRow::Split(rows, '\n'))
        text += line.substr(std::min(line.size(), line.find_first_not_of(' '))) + '\n';
    return text;
}

void ModelTest::LoadHome(std::string_view table, const std::vector<WireRow>& rows)
{
    const ServerTable::Description& description = ServerTable::Get(table).GetDescription();
    for (const WireRow& row : rows)
        description._Load(row);
    if (description._Loaded)
        description._Loaded();
}

std::vector<WireRow> ModelTest::Writes(std::string_view table)
{
    return QueuedRows(Request::UpsertPath, table);
}

std::vector<WireRow> ModelTest::Deletes(std::string_view table)
{
    return QueuedRows(Request::DeletePath, table);
}

std::vector<std::string> ModelTest::QueuedPaths()
{
    std::vector<std::string> paths;
    for (const Request& request : RequestQueue::GetAll())
        paths.push_back(request._Url);
    return paths;
}

void ModelTest::ClearWrites()
{
    RequestQueue::Clear();
}

void ModelTest::Answer(std::string_view data)
{
    ASSERT_FALSE(RequestQueue::GetAll().empty());
    // A copy, since the callback is still needed after the request has left the queue. Removing it
    // first keeps it apart from whatever the callback queues.
    const Request request = RequestQueue::GetAll().front();
    RequestQueue::Remove(request._Number);
    if (request._OnFinished)
        request._OnFinished(Json::Parse(data));
}

void ModelTest::Seed(unsigned seed)
{
    Random::Seed(seed);
}

} // namespace wl
