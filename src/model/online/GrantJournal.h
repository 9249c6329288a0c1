/// Makes the grant of a purchase all or nothing, though the server stores it one write at a time. Until it is stored,
/// the device keeps its receipt and a copy of the queued writes. Should the game die, the account's next login sends
/// those writes again, which is harmless, instead of granting the product again, which is not.
#pragma once

#include "base/Ref.h"
#include "sdk/PublisherSdk.h"

#include <vector>

namespace wl {

class Json;

class GrantJournal {
public:
    /// The receipt's goods have just been granted. It is finished once they are stored.
    static void Add(const Receipt& receipt);
    /// Brings the device's copy up to date. Called before a write is sent, so the copy is never older than the server.
    static void Save();
    /// After a login, queues what an earlier session has left unstored, and then runs `then`.
    static void Resume(Action then);
    /// The server has ended the session, and takes no more of its writes. The next restore grants the receipts anew.
    static void Forget();

private:
    static void Finish(const Receipt& receipt);
    /// Queues the copy's writes unless newer ones are queued, and finishes the receipts once they are stored.
    static void Replay(const Json& journal, bool writesQueued);

    /// Granted and not yet stored, oldest first.
    static inline std::vector<Receipt> _Receipts;
};

} // namespace wl
