/// The paths that can be posted to, as docs/protocol.md lists them.
#pragma once

#include "backend/game/Context.h"

#include <map>
#include <variant>

namespace wl::backend {

/// One request as its handler sees it.
struct Call {
    const Context& _Context;
    mutable Json _Body;        ///< the handler's own, which it may take apart
    const std::string& _Token; ///< the "auth" header
};

/// A handler runs in a transaction of its own and returns the answer's "Data", or throws a Refusal. The game retries
/// a request whose answer was lost, so a second run must do no harm. A large answer may be given as its JSON text.
using Handler = std::variant<Json (*)(const Call&), std::string (*)(const Call&)>;
using Routes = std::map<std::string_view, Handler>;

const Routes& GameRoutes();
const Routes& PlatformRoutes();

/// A table's rows as the game gets them, T_Mail included.
Json SelectRows(const Context& context, AccountID account, std::string_view table);

} // namespace wl::backend
