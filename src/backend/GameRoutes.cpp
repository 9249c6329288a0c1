/*
 * Handles the requests of the running game: signing in to an account, reading and writing its
 * rows, names, rankings, receipts and zodiac pieces. Handlers that act for an account first turn
 * the "auth" token into its id, then check the body's members as they read them, and throw a
 * Refusal when one is wrong. The Backend runs each in a transaction, so a throw halfway through a
 * list also undoes the entries before it.
 */
#include "backend/Refusal.h"
#include "backend/Routes.h"
#include "backend/game/Accounts.h"
#include "backend/game/Calendar.h"
#include "backend/game/Mailbox.h"
#include "backend/game/Platform.h"
#include "backend/game/Rankings.h"
#include "backend/game/Resets.h"
#include "backend/game/Seasons.h"

namespace wl::backend {

namespace {

constexpr std::string_view PlayerTable = "T_Player";
constexpr std::string_view BlockTable = "T_Block";
constexpr std::string_view ZodiacTable = "T_ItemEquip";

AccountID AccountOf(const Call& call)
{
    return accounts::Authenticate(call._Context, call._Token);
}

// The game's convention is the reverse of a bool: 0 means accepted and 1 means turned down.
Json Verdict(bool accepted)
{
    return Json::Object({{"Result", accepted ? 0 : 1}});
}

Json SyncTime(const Call& call)
{
    return Json::Object({{"tServer", ServerTime(call._Context._Clock)}});
}

// The token comes from the body here, not from the header. It must belong to the very player that
// is named: a token of player 7 sent with PlayerID 8 is refused.
Json AuthSocial(const Call& call)
{
    const PlayerID player = platform::Authenticate(call._Context, RequireText(call._Body, "Authorization"));
    if (player != RequireLong(call._Body, "PlayerID"))
        throw Refusal::NotSignedIn();
    return Json::Object();
}

Json Login(const Call& call)
{
    const PlayerID player = RequireLong(call._Body, "socialId");
    const std::string country = RequireText(call._Body["registerInfo"], "nation");
    const std::string platformToken = RequireText(call._Body, "Authorization");
    return SyncTime(call).Set("accessToken", accounts::Login(call._Context, player, country, platformToken));
}

/// Written from the stored text of the rows, for it is the largest answer and the most often asked.
std::string HomeGet(const Call& call)
{
    const AccountID account = AccountOf(call);
    // Both run before any row is read, so that the answer already shows their effects.
    ApplyResets(call._Context, account);
    seasons::Roll(call._Context, account);

    std::string home = "{";
    for (const Table& table : Table::All()) {
        // Every table ends in a comma, which stays valid JSON because "Mail" always follows. The
        // result has the form {"A":[...],"B":[...],"Mail":[...]}.
        home += Json(table.ArrayName()).Dump() + ':';
        // The player's row is put together by SelectRows, so its stored text alone would not do.
        home += table._Name == PlayerTable ? SelectRows(call._Context, account, table._Name).Dump()
                                           : call._Context.RowsOf(account).SelectWritten(table._Name);
        home += ',';
    }
    return home + "\"Mail\":" + mailbox::List(call._Context, account).Dump() + '}';
}

Json Out(const Call& call)
{
    // The token is handed on without AccountOf, so a repeated request is not stopped by that check
    // when the token is already gone.
    accounts::Leave(call._Context, call._Token);
    return Json::Object();
}

Json UpsertTable(const Call& call)
{
    RowStore rows = call._Context.RowsOf(AccountOf(call));
    // The body can be moved out of a const Call because it is mutable. Once "Table" is removed,
    // all that remains is taken as columns: {"Table":"T_Item","ID":5} leaves {"ID":5}.
    Json columns = std::move(call._Body);
    const std::string table = RequireText(columns, "Table");
    columns.Remove("Table");
    rows.Upsert(table, columns);
    return Json::Object();
}

Json DeleteTable(const Call& call)
{
    const AccountID account = AccountOf(call);
    const std::string table = RequireText(call._Body, "Table");
    // Deletion is limited to these two tables, although UpsertTable passes on whatever table it is
    // given. Mail is named by its "MailIDX", a block by the members of the body.
    if (table == mailbox::TableName)
        mailbox::Delete(call._Context, account, RequireInt(call._Body, "MailIDX"));
    else if (table == BlockTable)
        call._Context.RowsOf(account).Delete(table, call._Body);
    else
        throw Refusal::Malformed("only mail and blocks can be deleted");
    return Json::Object();
}

Json SelectTable(const Call& call)
{
    const AccountID account = AccountOf(call);
    const std::string table = RequireText(call._Body, "Table");
    // The season is rolled only when the player's row is asked for; other tables are read as they
    // stand.
    if (table == PlayerTable)
        seasons::Roll(call._Context, account);
    return SyncTime(call).Set("Table", SelectRows(call._Context, account, table));
}

Json SelectRanking(const Call& call)
{
    const AccountID account = AccountOf(call);
    return rankings::Select(call._Context, account, RequireText(call._Body, "Country"), RequireInt(call._Body, "Type"));
}

Json NameCheck(const Call& call)
{
    const AccountID account = AccountOf(call);
    const std::string name = RequireText(call._Body, "Name");
    const bool free = accounts::IsNameFree(call._Context, account, name);
    // With CheckOnly 0 a free name is also taken; any other number only asks. Check and change
    // share a transaction, so nobody can take the name in between. CheckOnly is read first, so
    // leaving it out is refused even for a name that is not free.
    if (RequireInt(call._Body, "CheckOnly") == 0 && free)
        accounts::SetName(call._Context, account, name);
    return Verdict(free);
}

Json VerifyReceipt(const Call& call)
{
    const AccountID account = AccountOf(call);
    const std::string productID = RequireText(call._Body, "ProductID");
    const std::string proof = RequireText(call._Body, "BypassInfo");
    // This only looks the receipt up and does not finish it, so a retried request can get the same
    // verdict. Finishing is a request of its own, /platform/finish.
    return Verdict(platform::IsUnfinishedReceipt(call._Context, account, productID, proof)).Set("ProductID", productID);
}

Json ZodiacID(const Json& object, std::string_view member)
{
    return Json::Object({{"ID", RequireInt(object, member)}});
}

Json ZodiacGacha(const Call& call)
{
    // Each piece is written under the id that the game chose, so a second run of the same request
    // writes the same rows again.
    RowStore rows = call._Context.RowsOf(AccountOf(call));
    for (const Json& piece : RequireArray(call._Body, "Zodiac")) {
        // The id may be that of a piece that is gone, whose enchant must not live on.
        Json row = ZodiacID(piece, "ID");
        row.Set("ItemKey", RequireInt(piece, "Key")).Set("GradeEx", RequireInt(piece, "Grade")).Set("Enchant", 0);
        rows.Upsert(ZodiacTable, row);
    }
    return Json::Object();
}

Json ZodiacUpgrade(const Call& call)
{
    RowStore rows = call._Context.RowsOf(AccountOf(call));
    // For Main 5, Grade 3, Sub1 6 and Sub2 7, piece 5 gets GradeEx 3 and pieces 6 and 7 are
    // deleted. A second run ends in the same state.
    for (const Json& synthesis : RequireArray(call._Body, "Zodiac")) {
        const Json kept = ZodiacID(synthesis, "Main").Set("GradeEx", RequireInt(synthesis, "Grade"));
        // Upsert would insert a missing piece, with nothing but an id and a grade. One that has
        // since been used up must not come back that way.
        if (!rows.Find(ZodiacTable, kept).IsNull())
            rows.Upsert(ZodiacTable, kept);
        rows.Delete(ZodiacTable, ZodiacID(synthesis, "Sub1"));
        rows.Delete(ZodiacTable, ZodiacID(synthesis, "Sub2"));
    }
    return Json::Object();
}

} // namespace

// Two tables are not plain stored rows: the player's is wrapped as an array of one, and mail is
// listed by the mailbox. HomeGet, SelectTable and Backend::ReadRows all rely on this choice.
Json SelectRows(const Context& context, AccountID account, std::string_view table)
{
    if (table == PlayerTable)
        return Json::Array({accounts::PlayerRow(context, account)});
    if (table == mailbox::TableName)
        return mailbox::List(context, account);
    return context.RowsOf(account).Select(table);
}

const Routes& GameRoutes()
{
    // Built on the first call and then shared. The keys are views, so they must be literals or
    // other text that lives as long as the map.
    static const Routes routes = {
        {"/account/syncTime", SyncTime},
        {"/account/authSocial", AuthSocial},
        {"/account/login", Login},
        {"/home/get", HomeGet},
        {"/legacy/Out", Out},
        {"/legacy/UpsertTable", UpsertTable},
        {"/legacy/DeleteTable", DeleteTable},
        {"/legacy/SelectTable", SelectTable},
        {"/legacy/SelectRanking", SelectRanking},
        {"/legacy/NameCheck", NameCheck},
        {"/legacy/VerifyReceipt", VerifyReceipt},
        {"/zodiac/Gacha", ZodiacGacha},
        {"/zodiac/Upgrade", ZodiacUpgrade},
    };
    return routes;
}

} // namespace wl::backend
