// The requests that wait for the game server, oldest first. A request replaces a queued one with the same tag, so a
// row that changes often costs one request. RequestSender takes them to the server.
#pragma once

#include "base/Json.h"
#include "base/Ref.h"

#include <list>
#include <set>

namespace wl {

struct Request {
    static constexpr std::string_view UpsertPath = "legacy/UpsertTable";
    static constexpr std::string_view DeletePath = "legacy/DeleteTable";

    enum class Kind {
        Account, ///< Sent without the login token.
        Query,
        Write, ///< Carries the player's state, and so is kept through an outage.
    };

    Kind _Kind;
    std::string _Url;
    /// Empty for a request that neither replaces nor is replaced.
    std::string _Tag;
    /// Null for a request without a body.
    Json _Body;
    /// Gets the answer's "Data".
    std::function<void(const Json&)> _OnFinished;
    /// If there is one, it runs in place of `_OnFinished` when the answer carries an error that the session outlives.
    Action _OnRefused;
    /// Given by the queue.
    std::int64_t _Number = 0;
};

class RequestQueue {
public:
    static void Add(Request request);
    /// The request is answered. Nothing happens when it has been replaced meanwhile.
    static void Remove(std::int64_t number);
    /// Drops the requests, and whatever waits for them.
    static void Clear() { _Live = {}; }

    static const std::list<Request>& GetAll() { return _Live._DataList; }
    static bool HasWrites();
    /// Whether writes are queued, or kept for a login.
    static bool HasUnstoredWrites() { return HasWrites() || !_Kept._DataList.empty(); }
    /// Runs `then` once every write queued so far, or the one that has replaced it, is answered.
    static void AfterStored(Action then);

    /// The server is out of reach: sets the writes, and whatever waits for them, aside for the account's next login.
    static void KeepWrites(const std::string& account);
    /// Queues the kept writes again if they are this account's, and forgets them either way.
    static void ResumeWrites(const std::string& account);
    static void ForgetKeptWrites() { _Kept = {}; }

    /// The writes among the requests, as the device keeps them: the path, tag and body of each.
    static Json WritesOf(const std::list<Request>& requests);
    static Json KeptWrites() { return WritesOf(_Kept._DataList); }
    /// Queues writes that the device has kept. Nothing waits for them.
    static void AddWrites(const Json& writes);

private:
    struct Waiter {
        std::set<std::int64_t> _Numbers;
        Action _Then;
    };

    struct Backlog {
        std::list<Request> _DataList;
        std::list<Waiter> _Waiters;

        void TakeOver(Backlog& other);
    };

    static inline Backlog _Live;
    static inline Backlog _Kept;
    static inline std::string _KeptAccount;
    static inline std::int64_t _LastNumber = 0;
};

} // namespace wl
