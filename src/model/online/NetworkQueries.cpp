// The questions that NetworkMgr puts to the game server outside the sign-in and the stream of table writes.
#include "model/online/NetworkMgr.h"

#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/core/SystemMgr.h"
#include "model/modes/ExploreReward.h"
#include "model/online/RequestQueue.h"
#include "model/online/ServerTable.h"

#include <algorithm>

namespace wl {
namespace {

// Ranks count from 0, so the rows kept have ranks 0 to 99, the first hundred places.
constexpr int StageRankingRows = 100;

// Pairs a column of the server's player row with the Player setter that takes its value over. The
// name is the key for the lookup in the answer, so it must match the server's spelling.
struct SeasonColumn {
    std::string_view _Name;
    void (*_Set)(int data, bool network);
};

// StartSeason calls the setters in this order. BattleSeason stands last because
// SelectPlayerReceive compares it to detect a new season: should a setter before it throw, the old
// number stays and the next answer starts the season again.
constexpr SeasonColumn SeasonColumns[] = {
    {"BattleTouch", Player::SetBattleTouch},
    {"BattleArrow", Player::SetBattleArrow},
    {"BattleSlide", Player::SetBattleSlide},
    {"BattleDraw", Player::SetBattleDraw},
    {"BattleTouchPrevRank", Player::SetBattleTouchPrevRank},
    {"BattleArrowPrevRank", Player::SetBattleArrowPrevRank},
    {"BattleSlidePrevRank", Player::SetBattleSlidePrevRank},
    {"BattleDrawPrevRank", Player::SetBattleDrawPrevRank},
    {"BattleCount", Player::SetBattleCount},
    {"BattleSeason", Player::SetBattleSeason},
};

/// The mailbox is filled by the server alone: the game only selects and deletes.
const ServerTable MailTable({._Name = "T_Mail", ._Keys = {"MailIDX"}});

enum class Overlay { Visible, Invisible };

/// Touches are blocked from now until the answer.
void Ask(Overlay overlay, std::string url, std::string tag, Json body, std::function<void(const Json&)> receive)
{
    Notice::ShowWaiting(overlay == Overlay::Invisible);
    RequestQueue::Add({Request::Kind::Query, std::move(url), std::move(tag), std::move(body),
                       [receive = std::move(receive)](const Json& data) {
                           // The overlay comes down before the answer is read, so a `receive` that
                           // throws on a bad answer cannot leave the touches blocked, and one that
                           // shows an overlay of its own keeps it.
                           Notice::HideWaiting();
                           receive(data);
                       }});
}

// Asks for a table by name; the rows come back under "Table", where both receivers look for them.
void Select(std::string_view table, std::string tag, void (*receive)(const Json&))
{
    Ask(Overlay::Visible, "legacy/SelectTable", std::move(tag), Json::Object({{"Table", table}}), receive);
}

/// A missing or unreadable "Result" is a refusal.
bool IsAccepted(const Json& data)
{
    // A Bool is ruled out before the number is looked at, so that a false cannot pass as the 0
    // that means acceptance.
    return !data["Result"].IsBool() && data["Result"].TryInt() == 0;
}

void StartSeason(const WireRow& player)
{
    // Read whole first, so that a bad answer cannot leave half a season behind.
    std::vector<int> values;
    // Fills `values` in the order of SeasonColumns, so that index i means the same column in both;
    // the loop below relies on it.
    for (const SeasonColumn& column : SeasonColumns)
        values.push_back(player.Int(column._Name));
    for (std::size_t i = 0; i < values.size(); ++i)
        SeasonColumns[i]._Set(values[i], true);
    // The explore reward starts afresh only after the new season's values are in place.
    ExploreReward::ResetValue();
}

void SelectPlayerReceive(const Json& data)
{
    // The player's row is the first of the table; further rows would be ignored.
    const WireRow player = WireRow::FromJson(data["Table"][0]);
    // Worked out before the season is touched, so that an exception here leaves the player's state
    // as it was.
    const int day = SystemMgr::GetDayOfWeek(data["tServer"].AsString());
    // Any difference counts, a lower number as well as a higher one. With equal numbers the stored
    // values stay as they are.
    if (player.Int("BattleSeason") != Player::GetBattleSeason())
        StartSeason(player);
    // Sent whether or not a season has begun, and after the takeover, so that listeners already
    // find the new values in Player.
    NetworkMgr::_OnBattleSeason.Emit(day);
}

void SelectMailReceive(const Json& data)
{
    // Keeps the order of the answer. An empty table still ends in a signal, with an empty list, so
    // that the waiting screen gets its answer.
    std::vector<MailRow> mailbox;
    for (const Json& json : data["Table"]) {
        const WireRow row = WireRow::FromJson(json);
        try {
            // A field that cannot be read costs only this mail: the exception is caught inside the
            // loop and the next row is tried.
            mailbox.push_back({row.Int("MailIDX"), row.Text("MailInfo"), row.Double("MailTime"),
                               row.Get<DataType>("MailRewardType"), row.Int("MailRewardKey"),
                               row.Long("MailRewardValue")});
        } catch (const BadAnswer& error) {
            Log::Warn("Skipped a mail: {}", error.what());
        }
    }
    NetworkMgr::_OnMail.Emit(mailbox);
}

/// Equal scores share the rank of the first of them.
void ShareTiedRanks(Ranking& ranking)
{
    // Compares neighbours only, so equal scores have to stand next to each other in the answer.
    // Scores 50, 40, 40, 30 with ranks 0, 1, 2, 3 become 0, 1, 1, 3: the rank after a tie is not
    // moved up. A longer tie passes the first rank on from row to row.
    for (std::size_t i = 1; i < ranking._Rows.size(); ++i)
        if (ranking._Rows[i]._Score == ranking._Rows[i - 1]._Score)
            ranking._Rows[i]._Rank = ranking._Rows[i - 1]._Rank;
}

/// The player's place in the list holds over the server's figure, also beyond the rows that are shown.
void TrimStageRanking(Ranking& ranking)
{
    // Whoever has not chosen a name yet would match every other newcomer.
    for (const Ranking::Row& row : ranking._Rows)
        if (!row._Name.empty() && row._Name == Player::GetName())
            ranking._MyRank = row._Rank + 1;
    // Trimmed only after the search above, which needs the whole list: a player in the row with
    // rank 150 gets _MyRank 151, although that row is dropped here. Without a matching row the
    // server's figure stays.
    std::erase_if(ranking._Rows, [](const Ranking::Row& row) { return row._Rank >= StageRankingRows; });
}

// `type` is the one that was asked for, carried along by the request's closure; the answer is not
// consulted for it.
void SelectRankingReceive(const Json& data, int type)
{
    Ranking ranking{._Type = type, ._MyRank = data["MyRank"].AsInt(), ._MyScore = data["MyScore"].AsInt()};
    // The chat needs the rank alone, so the rows are not read and _OnRanking stays silent.
    if (type == Ranking::ForChat)
        return NetworkMgr::_OnChatRank.Emit(ranking._MyRank);

    // The rank is the position in the answer, from 0, so the order in which the server sends the
    // rows decides it.
    for (int position = 0; const Json& row : data["Ranking"])
        ranking._Rows.push_back({position++, row["IDX"].AsString(), row["Name"].AsString(), row["Score"].AsInt()});
    // The stage ranking keeps a rank of its own for each row, even for equal scores; the remaining
    // kinds share ranks and are shown at full length.
    if (type == Ranking::Stages)
        TrimStageRanking(ranking);
    else
        ShareTiedRanks(ranking);
    NetworkMgr::_OnRanking.Emit(ranking);
}

// `name` is the text that was sent, not one read from the answer. A refusal has the same wording
// either way, but is a passing toast for a mere check and a dialog when the name was to be stored.
void NameCheckReceive(const Json& data, const std::string& name, bool checkOnly)
{
    if (IsAccepted(data))
        (checkOnly ? NetworkMgr::_OnNameFree : NetworkMgr::_OnNameStored).Emit(name);
    else if (checkOnly)
        Notice::ToastKey("Nickname_error_02");
    else
        Notice::OneButton({}, "Guidance", "Nickname_error_02", "OK");
}

// Queued as a write with no handler for the answer. Unlike Ask, it puts up no overlay, so play
// goes on while it is under way.
void WriteZodiac(std::string url, Json rows)
{
    RequestQueue::Add(
        {._Kind = Request::Kind::Write, ._Url = std::move(url), ._Body = Json::Object({{"Zodiac", std::move(rows)}})});
}

} // namespace

void NetworkMgr::SelectPlayer()
{
    Select("T_Player", "SelectPlayer", SelectPlayerReceive);
}

void NetworkMgr::SelectMail()
{
    Select("T_Mail", "SelectMail", SelectMailReceive);
}

// Goes out as a table delete, not through Ask: it blocks no touches and raises no signal here, so
// a list already shown has to be updated by its owner.
void NetworkMgr::DeleteMail(int mailIDX)
{
    MailTable.Delete({{"MailIDX", mailIDX}});
}

void NetworkMgr::SelectRanking(int type)
{
    // The type is used twice: sent for the server, and captured so that the answer can be sorted
    // into chat, stages or battle.
    Ask(Overlay::Visible, "legacy/SelectRanking", "SelectRanking",
        Json::Object({{"Country", PrefsMgr::GetCountry()}, {"Type", type}}),
        [type](const Json& data) { SelectRankingReceive(data, type); });
}

void NetworkMgr::NameCheck(const std::string& name, bool checkOnly)
{
    // `name` is captured by value, since the caller's string may be gone when the answer comes.
    Ask(Overlay::Invisible, "legacy/NameCheck", "NameCheck",
        Json::Object({{"Name", name}, {"CheckOnly", checkOnly ? 1 : 0}}),
        [name, checkOnly](const Json& data) { NameCheckReceive(data, name, checkOnly); });
}

void NetworkMgr::Receipt(const std::string& productID, const std::string& bypassInfo,
                         std::function<void(const std::string&)> answered)
{
    Ask(Overlay::Visible, "legacy/VerifyReceipt", {},
        Json::Object({{"ProductID", productID}, {"BypassInfo", bypassInfo}}),
        [answered = std::move(answered)](const Json& data) {
            // Hands on the server's product id, not the one asked for, so that the purchase code
            // can compare it with the receipt's own and grant only on a match.
            answered(IsAccepted(data) ? data["ProductID"].AsString() : std::string());
        });
}

void NetworkMgr::GachaZodiac(const std::vector<ZodiacDraw>& pieces)
{
    // The pieces of one draw travel in a single request, in the order of `pieces`.
    Json rows = Json::Array();
    for (const ZodiacDraw& piece : pieces)
        rows.Add(Json::Object({{"ID", piece._ID}, {"Key", piece._Key}, {"Grade", piece._Grade}}));
    WriteZodiac("zodiac/Gacha", std::move(rows));
}

void NetworkMgr::UpgradeZodiac(const std::vector<ZodiacSynthesis>& syntheses)
{
    // The steps are sent together and in their given order, each with the grade that the kept
    // piece has after it.
    Json rows = Json::Array();
    for (const ZodiacSynthesis& step : syntheses)
        rows.Add(
            Json::Object({{"Main", step._Main}, {"Grade", step._Grade}, {"Sub1", step._Sub1}, {"Sub2", step._Sub2}}));
    WriteZodiac("zodiac/Upgrade", std::move(rows));
}

} // namespace wl
