/// An account's mail. The game reads it and deletes from it, and never writes to it.
#pragma once

#include "backend/Mail.h"
#include "backend/game/Context.h"

namespace wl::backend::mailbox {

inline constexpr std::string_view TableName = "T_Mail";

void Send(const Context& context, AccountID account, const Mail& mail);
/// The mail that has not expired, oldest first, as the wire has it.
Json List(const Context& context, AccountID account);
void Delete(const Context& context, AccountID account, int mailIDX);

} // namespace wl::backend::mailbox
