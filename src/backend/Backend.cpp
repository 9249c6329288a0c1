/*
 * Answers what the HTTP server receives. Anything but a POST goes to the Site, while a POST is
 * matched to a handler by its path, run inside one database transaction and wrapped in an envelope
 * of "Error" and "Data". The methods that bypass the wire use the same Transaction, so one mutex
 * orders all work on the database. Refusals and failures are exceptions until Handle turns them
 * into responses.
 */
#include "backend/Backend.h"

#include "backend/Refusal.h"
#include "backend/Routes.h"
#include "backend/game/Accounts.h"
#include "backend/game/Mailbox.h"
#include "backend/game/Platform.h"
#include "base/Crypto.h"
#include "base/Log.h"

namespace wl::backend {

namespace {

// The game's routes are searched before the platform's, so a path in both would go to the game's
// handler. An unknown path is a refusal, not a 404.
Handler FindRoute(std::string_view path)
{
    for (const Routes* routes : {&GameRoutes(), &PlatformRoutes()})
        if (const auto found = routes->find(path); found != routes->end())
            return found->second;
    throw Refusal::Malformed("there is no such request");
}

Json ParseBody(const Request& request)
{
    if (request._Oversized)
        throw Refusal::Malformed("the request is too large");
    // What is no object is refused before it is read through.
    const std::size_t first = request._Body.find_first_not_of(" \t\r\n");
    // A body of "[1]" stops here at its first character. One of nothing but blanks passes, for
    // there is no first character, and is refused below once parsing yields no object. Only a
    // truly empty body counts as {}.
    if (first != std::string::npos && request._Body[first] != '{')
        throw Refusal::Malformed("the body is not a JSON object");
    Json body = request._Body.empty() ? Json::Object() : Json::TryParse(request._Body).value_or(Json());
    if (!body.IsObject())
        throw Refusal::Malformed("the body is not a JSON object");
    return body;
}

/// A refusal is an answer like any other: an error status would only make the game send the request again.
Response Answer(std::string_view error, const std::string& data)
{
    std::string body;
    // The fixed parts come to 18 bytes, so the text is built with a single allocation.
    body.reserve(error.size() + data.size() + 20);
    body.append("{\"Error\":").append(error).append(",\"Data\":").append(data) += '}';
    return {Response::Ok, "application/json", std::move(body)};
}

/// The error block of every answer that was not refused, written once.
const std::string& Accepted()
{
    static const std::string written = Json::Object({{"Post", "0"}, {"Code", ""}, {"Param", ""}}).Dump();
    return written;
}

// These two overloads let Dispatch treat both kinds of handler alike: a Json is dumped, and text
// already written is passed on.
std::string Written(const Json& data)
{
    return data.Dump();
}

std::string Written(std::string data)
{
    return data;
}

} // namespace

// The members are built in the order of the header, which matters here: the lock is held before
// the database is opened, the context refers to that database, and the server comes last because
// it may call Handle as soon as it listens.
Backend::Backend(const Clock& clock, const std::filesystem::path& dataFolder, const std::filesystem::path& servedFolder,
                 const Listening& listening, Durability durability)
    : _Site(servedFolder, listening._Tls.IsSet()), _Lock(dataFolder, "backend.lock"),
      _Database(dataFolder / "backend.sqlite", durability), _Context{_Database, clock},
      _Server(
          listening, [this](const Request& request) { return Handle(request); }, clock)
{
    // Requests may already be arriving, so this goes through Transaction and its mutex like any of
    // them.
    Transaction([this] {
        platform::DateOldTokens(_Context);
        return Json();
    });
}

std::string Backend::Url() const
{
    return (_Server.IsSecure() ? "https://" : "http://") + _Server.Authority();
}

void Backend::SetStatus(const ServerStatus& status)
{
    const std::lock_guard lock(_Mutex);
    _Status = status;
}

Response Backend::Handle(const Request& request)
{
    if (!request._IsPost) {
        // The status may be changed from another thread by SetStatus, so the lock is held for as
        // long as the Site reads it.
        const std::lock_guard lock(_Mutex);
        return _Site.Get(request, _Status);
    }
    try {
        return Answer(Accepted(), Dispatch(request));
    } catch (const Refusal& refusal) {
        // The path is cut to 60 characters, and the reason is written as a JSON string, so that
        // line breaks in either a name or a value cannot split the log entry.
        Log::Warn("Refused {:.60} from {}: {}", request._Path, request._Address, Json(refusal.what()).Dump());
        return Answer(refusal.ToJson().Dump(), "{}");
    } catch (const std::exception& error) {
        // A full disk, say. Nothing was stored, and the game tells the player and tries again.
        Log::Error("{} failed: {}", request._Path, error.what());
        return {Response::InsufficientStorage, "text/plain", "The request could not be stored.\n"};
    }
}

std::string Backend::Dispatch(const Request& request)
{
    // The route and the body are settled before the transaction, so an unknown path or a broken
    // body is refused without waiting for the mutex.
    const Handler handler = FindRoute(request._Path);
    const Call call{_Context, ParseBody(request), request._Token};
    std::string data;
    // The result leaves through the captured string, because Transaction can only return a Json
    // and some handlers write text. The empty Json is a mere placeholder.
    Transaction([&] {
        data = std::visit([&call](auto run) { return Written(run(call)); }, handler);
        return Json();
    });
    return data;
}

// The mutex is not recursive: work must not call Transaction, or any method that does, or the
// thread would block on itself. What work throws reaches the caller.
Json Backend::Transaction(const std::function<Json()>& work)
{
    const std::lock_guard lock(_Mutex);
    return _Database.Transaction(work);
}

Backend::NewPlayer Backend::CreatePlayer(const std::string& country, const std::string& name,
                                         const std::string& guestSecret)
{
    NewPlayer made{};
    // Sign-in, account, token and name share one transaction, so a name that is turned down does
    // not leave a half-made player.
    Transaction([&] {
        const std::string secret = guestSecret.empty() ? RandomToken() : guestSecret;
        const PlayerID player = platform::SignIn(_Context, {platform::ProviderAccount::Guest, secret});
        made = {accounts::Open(_Context, player, country), platform::IssueToken(_Context, player)};
        if (!name.empty())
            accounts::SetName(_Context, made._Account, name);
        return Json();
    });
    return made;
}

Json Backend::ReadRows(AccountID account, std::string_view table)
{
    return Transaction([&] { return SelectRows(_Context, account, table); });
}

void Backend::WriteRow(AccountID account, std::string_view table, const Json& columns)
{
    Transaction([&] {
        _Context.RowsOf(account).Upsert(table, columns);
        return Json();
    });
}

void Backend::SendMail(AccountID account, const Mail& mail)
{
    Transaction([&] {
        mailbox::Send(_Context, account, mail);
        return Json();
    });
}

void Backend::Say(const std::string& channel, const Json& payload)
{
    _Server.Relay(channel, payload);
}

} // namespace wl::backend
