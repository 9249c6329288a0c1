/// The game, chat and file server, listening from its construction to its destruction. The game runs one inside its
/// own process, and whiskerline-server runs one alone. docs/protocol.md describes what it speaks.
#pragma once

#include "backend/Mail.h"
#include "backend/Site.h"
#include "backend/game/Context.h"
#include "base/Files.h"

#include <mutex>

namespace wl::backend {

class Backend {
public:
    /// Throws an Error when the data folder is in use by another game or server, its database is damaged, the address
    /// cannot be listened on, or the certificate or its key cannot be used.
    Backend(const Clock& clock, const std::filesystem::path& dataFolder, const std::filesystem::path& servedFolder,
            const Listening& listening = {}, Durability durability = Durability::Synced);

    /// "http://ADDRESS:PORT", or "https://ADDRESS:PORT" with TLS
    std::string Url() const;
    void SetStatus(const ServerStatus& status);
    /// Answers one request, on any thread.
    Response Handle(const Request& request);

    // What follows goes round the wire, for whoever prepares or checks a game. Bad arguments throw.

    struct NewPlayer {
        AccountID _Account;
        /// What a device that has signed in as this player holds.
        std::string _PlatformToken;
    };
    /// A guest with a new account, who signs in again with the secret once the token has lapsed; with none, nobody
    /// can. The account stays nameless when the name is empty.
    NewPlayer CreatePlayer(const std::string& country, const std::string& name, const std::string& guestSecret = {});
    /// The rows of "T_Item", "T_Mail" and so on. An account's id is its "IDX".
    Json ReadRows(AccountID account, std::string_view table);
    void WriteRow(AccountID account, std::string_view table, const Json& columns);
    void SendMail(AccountID account, const Mail& mail);
    /// Says something in a chat channel, as another player would.
    void Say(const std::string& channel, const Json& payload);

    /// See HttpServer::ServeOnCallersThread and HttpServer::Serve.
    void ServeOnCallersThread(bool onCaller) { _Server.ServeOnCallersThread(onCaller); }
    bool Serve() { return _Server.Serve(); }

private:
    /// The answer's "Data", written.
    std::string Dispatch(const Request& request);
    Json Transaction(const std::function<Json()>& work);

    Site _Site;
    FileLock _Lock;
    std::mutex _Mutex; ///< guards the database and the status
    Database _Database;
    Context _Context;
    ServerStatus _Status;
    HttpServer _Server; ///< last, so that its thread ends first
};

} // namespace wl::backend
