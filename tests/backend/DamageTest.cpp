/*
 * Starts the backend on database files that are damaged, old or met by a full disk, and sends it
 * garbled requests and forged tokens. The usual course is to stop it with _Backend.reset(), change
 * what lies in _Data and let Restart() build a new one over it. A Client keeps its tokens across
 * that, so HomeOf(client) shows whether its rows and its session are still in the file. The last
 * two tests keep one backend running and compare whole homes before and after the bad input.
 */
#include "backend/game/Platform.h"
#include "tests/FullDisk.h"
#include "tests/Mutator.h"
#include "tests/backend/Fixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace wl::backend {
namespace {

using Damage = BackendTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Damage, ADamagedDatabaseIsNamedAndLeftAsItIs)
{
    const Client client = NewClient();
    // While the backend runs, commits may still lie in the -wal file. Closing the last connection
    // folds them into backend.sqlite, so the copy read next is the whole database.
    _Backend.reset();
    const std::string sound = ReadFile(_Data / "backend.sqlite");
    // From the third on these are made from the good file: its first half, the file with the
    // quarter after its middle overwritten, and the file with one byte changed. Of 40,960 bytes
    // the fourth has x from 20,480 up to 30,719; the last loses just the opening quote of the
    // first "ChapterNow".
    const std::string damaged[] = {
        "",
        "no database at all",
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(sound.size() / 2, sound.size() / 4, sound.size() / 4, 'x'),
        std::string(sound).replace(sound.find("\"ChapterNow\""), 1, "?"),
    };
    for (const std::string& bytes : damaged) {
        _Data.Write("backend.sqlite", bytes);
        // The constructor throws inside emplace, which leaves _Backend empty, so no connection is
        // open when the next round rewrites the file.
        EXPECT_THAT([this] { Restart(); }, ThrowsMessage<Error>(HasSubstr("backend.sqlite are damaged")));
        EXPECT_TRUE(ReadFile(_Data / "backend.sqlite") == bytes);
    }

    // Moved away without its log, whose pages would be laid over a new file.
    std::filesystem::remove(_Data / "backend.sqlite");
    _Data.Write("backend.sqlite-wal", "pages of the saved games");
    EXPECT_THAT([this] { Restart(); }, ThrowsMessage<Error>(HasSubstr("backend.sqlite are damaged")));
    EXPECT_FALSE(std::filesystem::exists(_Data / "backend.sqlite"));
    std::filesystem::remove(_Data / "backend.sqlite-wal");

    _Data.Write("backend.sqlite", sound);
    Restart();
    EXPECT_EQ(HomeOf(client)["Player"][0]["ChapterNow"], 1);
}

TEST_F(Damage, TheSavedGamesAreTheOwnersAloneAndEachCommitWaitsForTheDisk)
{
    const Client client = NewClient();
    Upsert(client, "T_Player", {{"ChapterNow", 2}});
    // A missing database or log fails here too, since its status cannot have these permissions, so
    // the backend must be running when this is called.
    const auto ownerOnly = [this] {
        // The server keeps the log's index in its own memory, so the last file is there only once a reader made it.
        for (const char* file : {"backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm"}) {
            if (file != std::string_view("backend.sqlite-shm") || std::filesystem::exists(_Data / file)) {
                EXPECT_EQ(std::filesystem::status(_Data / file).permissions(),
                          std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
                    << file;
            }
        }
    };
    ownerOnly();

    // As an older version left them.
    _Backend.reset();
    std::filesystem::permissions(_Data / "backend.sqlite",
                                 std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    Restart();
    ownerOnly();
    EXPECT_EQ(HomeOf(client)["Player"][0]["ChapterNow"], 2);

    constexpr int Full = 2;
    // SQLite keeps this setting for each connection, not in the file, so it is asked of a
    // connection that Database itself has opened.
    EXPECT_EQ(Database(_Data / "another.sqlite").Value("PRAGMA synchronous"), Full);
}

TEST_F(Damage, ASaveOfTheFirstLayoutOpensWithItsRowsCompleted)
{
    Client client = NewClient();
    Upsert(client, "T_FishingRod", {{"FishingRodIndex", 3}, {"FishingRodValue", 7}, {"FishingRodStat0", "atk"}});
    _Backend.reset();
    {
        // The first layout had no record of the columns, and this row was written before its last column was added.
        Database first(_Data / "backend.sqlite");
        first.Run("DROP TABLE row_layouts");
        first.Run("UPDATE game_rows SET data = json_remove(data, '$.FishingRodLock2') WHERE kind = 'T_FishingRod'");
        // Nor did its tokens lapse, and its logins took no proof.
        first.Run("ALTER TABLE player_tokens DROP COLUMN expiry");
        first.Run("CREATE TABLE vouchers (player INTEGER, address TEXT, time REAL)");
        // SQLite stores this number in the file for the application's use. Set to 1 it sends the
        // next start through the upgrade, after which it reads 3.
        first.Run("PRAGMA user_version = 1");
    }
    Restart();
    Login(client);
    const Json rod = HomeOf(client)["FishingRod"].Items().back();
    EXPECT_EQ(rod["FishingRodValue"], 7);
    EXPECT_EQ(rod["FishingRodStat0"], "atk");
    // Members keep their order, so this checks two things at once: the lost column is filled with
    // 0, and it stands last in the row again.
    EXPECT_EQ(rod.Members().back(), Json::Member("FishingRodLock2", 0));
    _Backend.reset();
    EXPECT_EQ(Database(_Data / "backend.sqlite").Value("PRAGMA user_version"), 3);
    Restart();
    // The upgrade has to give tokens without an expiry one that ends within TokenSeconds, so one
    // second more is enough.
    _Clock.Advance(platform::TokenSeconds + 1);
    EXPECT_TRUE(IsRefusal(Send("platform/player", client._PlatformToken, ""))) << "the old token lapses too";

    // An older version named the file before it made the tables, and may have stopped in between.
    std::filesystem::remove(_Data / "backend.sqlite");
    // Setting WAL mode writes the file's header, which leaves a valid database without a table.
    // The temporary connection closes at the end of the statement, before Restart() opens the
    // file.
    SQLite::Database(_Data / "backend.sqlite", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("PRAGMA journal_mode = WAL");
    Restart();
    EXPECT_EQ(HomeOf(NewClient())["Player"][0]["ChapterNow"], 1);
}

/// A running server on a full disk is in the game's tests; this is one that starts on it.
TEST_F(Damage, AFullDiskIsNamedAndTheSavedGamesOutlastIt)
{
    const Client client = NewClient();
    Upsert(client, "T_Player", {{"ChapterNow", 2}});
    _Backend.reset();
    const std::string sound = ReadFile(_Data / "backend.sqlite");
    {
        const FullDisk full;
        const TempFolder empty;
        // One folder makes the backend create its database, the other makes it open one that
        // already holds a game; both must fail with the same message.
        for (const std::filesystem::path& folder : {empty.Path(), _Data.Path()})
            EXPECT_THAT([&] { Backend(_Clock, folder, _Served.Path()); },
                        ThrowsMessage<Error>(HasSubstr("Check that the disk is not full")))
                << folder;
    }
    EXPECT_TRUE(ReadFile(_Data / "backend.sqlite") == sound);
    Restart();
    EXPECT_EQ(HomeOf(client)["Player"][0]["ChapterNow"], 2);
}

TEST_F(Damage, AMutatedRequestIsServedOrRefusedWholeAndReachesNoOtherAccount)
{
    const Json requests = Json::Parse(R"({
        "account/authSocial": {"PlayerID": 2, "Authorization": "forged"},
        "account/login": {"socialId": "99", "registerInfo": {"nation": "GLB"}},
        "legacy/UpsertTable": {"Table": "T_Player", "BattleSeason": 1, "BattleTouch": 2, "Offline": 1.5},
        "legacy/DeleteTable": {"Table": "T_Mail", "MailIDX": 1},
        "legacy/SelectTable": {"Table": "T_Item"},
        "legacy/SelectRanking": {"Country": "GLB", "Type": 1},
        "legacy/NameCheck": {"Name": "Tom", "CheckOnly": 0},
        "legacy/VerifyReceipt": {"ProductID": "gems", "BypassInfo": "forged"},
        "zodiac/Gacha": {"Zodiac": [{"ID": 1, "Key": 1, "Grade": 0}, {"ID": 7, "Key": 1, "Grade": 0}]},
        "zodiac/Upgrade": {"Zodiac": [{"Main": 1, "Grade": 1, "Sub1": 7, "Sub2": 0}]},
        "platform/signIn": {"Provider": 0, "Secret": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"},
        "platform/link": {"Provider": 3, "Secret": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"},
        "platform/unlink": {"Provider": 3},
        "platform/purchase": {"ProductID": "gems"},
        "platform/finish": {"BypassInfo": "forged"}})");
    const Client bystander = NewClient();
    const Client sender = NewClient();
    const Json untouched = HomeOf(bystander);
    Mutator mutator;
    // 60 rounds of 15 requests make 900. Send() also expects status 200 and a JSON answer to each,
    // so a broken answer fails here as well.
    for (int round = 0; round < 60; ++round) {
        for (const auto& [path, body] : requests.Members()) {
            const std::string& token = path.starts_with("platform") ? sender._PlatformToken : sender._Token;
            const std::string mutated = mutator.MutateDump(body);
            // Taken anew for each request, as one that is served may rightly change the sender's
            // home. Only after a refusal must nothing have changed.
            const Json before = HomeOf(sender);
            if (IsRefusal(Send(path, token, mutated, "10.0.0.2"))) {
                ASSERT_EQ(HomeOf(sender), before) << path << " " << mutated;
            }
        }
    }
    EXPECT_EQ(HomeOf(bystander), untouched);
}

TEST_F(Damage, AForgedTokenIsRefusedOnEveryRouteAndEndsNoSession)
{
    const char* paths[] = {"account/authSocial",   "account/login",      "account/syncTime",     "home/get",
                           "legacy/Out",           "legacy/UpsertTable", "legacy/DeleteTable",   "legacy/SelectTable",
                           "legacy/SelectRanking", "legacy/NameCheck",   "legacy/VerifyReceipt", "zodiac/Gacha",
                           "zodiac/Upgrade",       "platform/signIn",    "platform/player",      "platform/signOut",
                           "platform/link",        "platform/unlink",    "platform/purchase",    "platform/receipts",
                           "platform/finish"};
    // Signing out of a session that does not exist has nothing to refuse.
    const std::string_view needNoToken[] = {"account/authSocial", "account/login", "account/syncTime",
                                            "platform/signIn", "platform/signOut"};
    const Client sender = NewClient();
    const Json home = HomeOf(sender);
    Mutator mutator;
    for (int round = 0; round < 20; ++round) {
        for (const std::string path : paths) {
            const std::string& token = path.starts_with("platform") ? sender._PlatformToken : sender._Token;
            const std::string forged = mutator.Garble(token);
            // A token that came out unchanged is no forgery, and its request would rightly be
            // served.
            if (forged == token)
                continue;
            const bool refused = IsRefusal(Send(path, forged, "{}", "10.0.0.2"));
            EXPECT_TRUE(refused || std::ranges::count(needNoToken, path) > 0) << path << " with " << forged;
        }
    }
    EXPECT_EQ(HomeOf(sender), home);
    // HomeOf() proves only the game token, so the platform token is tried on its own.
    EXPECT_FALSE(IsRefusal(Send("platform/player", sender._PlatformToken, "{}")));
}

} // namespace
} // namespace wl::backend
