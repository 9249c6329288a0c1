/*
 * Stores, lists and deletes mail rows, each tied to one account. Expired mail is filtered out when
 * listing, not removed.
 */
#include "backend/game/Mailbox.h"

namespace wl::backend::mailbox {

void Send(const Context& context, AccountID account, const Mail& mail)
{
    // The NULL lets the database choose the id. The values go by position, so their order must
    // match the table's columns.
    context._Database.Run("INSERT INTO mail VALUES (NULL, ?, ?, ?, ?, ?, ?)",
                          {account, mail._Info, mail._Expiry, mail._RewardType, mail._RewardKey, mail._RewardValue});
}

Json List(const Context& context, AccountID account)
{
    return context._Database.Query(R"(
        SELECT id AS MailIDX, info AS MailInfo, expiry AS MailTime, reward_type AS MailRewardType,
               reward_key AS MailRewardKey, reward_value AS MailRewardValue
        FROM mail WHERE account = ? AND expiry >= ? ORDER BY id)",
                                   {account, context._Clock.Now()});
}

void Delete(const Context& context, AccountID account, int mailIDX)
{
    // The account is part of the condition, so an id from another account's mail deletes nothing.
    context._Database.Run("DELETE FROM mail WHERE account = ? AND id = ?", {account, mailIDX});
}

} // namespace wl::backend::mailbox
