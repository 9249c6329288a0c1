/// The steps that prepare, start and end the game, and the values of the player's state on the device and the server.
#include "backend/Backend.h"
#include "base/Files.h"
#include "engine/storage/Preferences.h"
#include "model/core/Accumulate.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/core/PowerFactor.h"
#include "model/core/ResourceMgr.h"
#include "playtest/Launches.h"
#include "playtest/Tour.h"

#include <csignal>

namespace wl::playtest {
namespace {

/// A value "3..7" makes a row for each number, and "now+60" counts from the clock.
void WriteRows(Session& session, const std::string& table, const Json& columns)
{
    // Expands one cell at a time: the first range or "now" found is replaced in a copy of the
    // columns, and the call on that copy deals with the rest. Two ranges therefore multiply:
    // "a=1..2 b=5..6" writes four rows.
    for (const auto& [name, cell] : columns.Members()) {
        const std::string value = cell.AsString();
        const size_t dots = value.find("..");
        if (dots != std::string::npos) {
            // stoi stops at the dots, so "3..7" gives 3 here and 7 from the text after them. Both
            // ends are included, and "7..3" writes nothing.
            for (int i = std::stoi(value); i <= std::stoi(value.substr(dots + 2)); ++i)
                WriteRows(session, table, Json(columns).Set(name, i));
            // The rows have been written by the inner calls; going on would also write one with
            // the range as its text.
            return;
        }
        if (value.starts_with("now")) {
            // stod takes the sign along, so "now-60" gives an offset of -60. Other text that
            // starts with "now", such as "nowhere", makes it throw.
            const double offset = value == "now" ? 0 : std::stod(value.substr(3));
            return WriteRows(session, table, Json(columns).Set(name, session.GetClock().Now() + offset));
        }
    }
    session.Server().WriteRow(session.Account(), table, columns);
}

// Reads a table's name and the columns to match, and leaves the words after them to the caller.
// With no columns given, each row of the table matches.
std::vector<Json> MatchingRows(Session& session, Words& words)
{
    const std::string table = words.Text();
    const Json wanted = words.Columns();
    session.Sync();
    std::vector<Json> rows;
    for (const Json& row : session.Server().ReadRows(session.Account(), table))
        if (std::ranges::all_of(wanted.Members(), [&](const auto& cell) { return row[cell.first] == cell.second; }))
            rows.push_back(row);
    return rows;
}

// Reads an optional "after 2h", which moves the session's clock on by 7200 seconds. Without
// "after" it takes no word and leaves the clock alone.
void PassTime(Session& session, Words& words)
{
    if (words.Skip("after"))
        session.GetClock().Advance(words.Duration());
}

const Step account(
    "account", [](Session& session, Words& words) { PrepareAccount(session, words.Text()); }, Step::Prepares);

const Step row(
    "row",
    [](Session& session, Words& words) {
        const std::string table = words.Text();
        WriteRows(session, table, words.Columns());
    },
    Step::Prepares);

const Step setPref(
    "pref",
    [](Session&, Words& words) {
        // The key is read in a statement of its own, since C++ does not fix the order in which the
        // arguments of a call are evaluated.
        const std::string key = words.Text();
        Preferences::SetString(key, words.Text());
    },
    Step::Prepares);

// Cuts a file of the data folder to its first half, rounded down: 101 bytes become 50, and a
// single byte becomes an empty file.
const Step damage(
    "damage",
    [](Session& session, Words& words) {
        const std::filesystem::path file = session.Options()._DataFolder / words.Text();
        const std::string bytes = ReadFile(file);
        WriteFileAtomic(file, bytes.substr(0, bytes.size() / 2));
    },
    Step::Prepares);

// Prepares, because a step that plays would have the game started before its own Launch ran.
const Step launch(
    "launch", [](Session& session, Words&) { session.Launch(); }, Step::Prepares);

const Step playOn("stage", [](Session& session, Words&) { session.PlayToStage(); });

// After either of these the tour goes on in a new process.
const Step restart("restart", [](Session& session, Words& words) {
    // Quits before the clock moves, so the time passes while the game is closed. The kill step
    // moves the clock while the game has not quit.
    session.Quit();
    PassTime(session, words);
});
const Step kill("kill", [](Session& session, Words& words) {
    PassTime(session, words);
    // Has to come before the signal: SIGKILL cannot be caught, so no later line, destructor or
    // exit handler of this process runs.
    ExpectKill(session);
    std::raise(SIGKILL);
});

const Step give("give", [](Session& session, Words& words) {
    // Type and key are read one statement at a time to keep the order of the words; only the last
    // reader may stand inside the call.
    const auto type = words.Enum<DataType>();
    const int key = words.Int();
    Resource(type, key, words.Number()).Receive();
    session.Frame();
});

const Value item("item", [](Session&, Words& words) { return Item::GetValue(words.Int()); });
const Value counter("counter", [](Session&, Words& words) { return Accumulate::GetData(words.Enum<Stat>()); });
const Value power("power", [](Session&, Words&) { return PowerFactor::GetPower(); });
const Value pref("pref", [](Session&, Words& words) { return Preferences::GetString(words.Text()); });
/// The chapter and stage being played, as "4/12", counting stages from 0 as the model does.
const Value place("place", [](Session&, Words&) {
    return fmt::format("{}/{}", Player::GetChapterNow(), Player::GetStageNow());
});
const Value music("music", [](Session&, Words&) { return ResourceMgr::GetBGMNow(); });

const Value owned("owned", [](Session&, Words& words) {
    const auto type = words.Enum<DataType>();
    return Resource(type, words.Int()).GetCnt();
});

// Counts the matching rows, 0 when there are none, so a tour can check that a row is absent.
const Value rows("rows", [](Session& session, Words& words) { return MatchingRows(session, words).size(); });

/// Null when no row matches.
const Value server("server", [](Session& session, Words& words) {
    const std::vector<Json> found = MatchingRows(session, words);
    // Read even when no row matched, so that a comparison after it starts at the right word. The
    // column's name has no equals sign, which is what ends the columns to match.
    const std::string column = words.Text();
    // With several rows the answer would depend on their order, so the step fails and the tour has
    // to name more columns.
    if (found.size() > 1)
        throw Error("{} rows match", found.size());
    if (!found.empty() && !found.front().Has(column))
        throw Error("There is no column {}", column);
    return found.empty() ? Json() : found.front()[column];
});

} // namespace
} // namespace wl::playtest
