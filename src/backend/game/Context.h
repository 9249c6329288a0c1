#pragma once

#include "backend/store/Database.h"
#include "backend/store/RowStore.h"
#include "base/Clock.h"

namespace wl::backend {

using PlayerID = std::int64_t;

/// What every rule of the backend works with. The rules hold no state besides: it is all in the database.
struct Context {
    Database& _Database;
    const Clock& _Clock;

    RowStore RowsOf(AccountID account) const { return {_Database, account}; }
};

} // namespace wl::backend
