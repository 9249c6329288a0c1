/*
 * Writes rows through the server's routes, or straight into the backend, and reads them back with
 * HomeOf() to see how game tables are stored, merged, limited and expired. Two tests build their
 * rows from Table::All(), so a new table or column is taken in by itself; a row is sent under the
 * table's name and found again under its ArrayName(). Where Dump() is compared the exact text
 * counts, so 3.0 and 3 are told apart.
 */
#include "backend/Refusal.h"
#include "backend/Rules.h"
#include "tests/backend/Fixture.h"

namespace wl::backend {
namespace {

using Tables = BackendTest;

// Picks values that a careless path would bend. The caller raises the salt for each one, so two
// columns that were swapped show up.
Json AwkwardValue(const backend::Column& column, int salt)
{
    switch (column._Type) {
    case Column::Type::Int: return -2000000000 + salt;
    // 9007199254740993 is 2^53 + 1. Adding an even number keeps it odd, and no double holds an odd
    // whole number of this size, so a detour through double would show: salt 1 gives
    // 9007199254740995.
    case Column::Type::Long: return 9007199254740993 + 2 * static_cast<std::int64_t>(salt);
    case Column::Type::Real: return 1.2345678901234567e200 / (salt + 3);
    case Column::Type::Text: break;
    }
    // Holds quotes that would end an SQL or JSON text written without escaping, and letters of
    // more than one byte.
    return "'); DROP TABLE game_rows; -- \"고양이" + std::to_string(salt);
}

TEST_F(Tables, EveryColumnComesBackExactAfterARestartAndOnlyToItsOwner)
{
    Client owner = NewClient();
    const Client other = NewClient();
    const Json othersHome = HomeOf(other);

    Json written;
    int salt = 0;
    for (const Table& table : Table::All()) {
        Json row;
        for (const backend::Column& column : table._Columns)
            row.Set(column._Name, column._Name == "BattleSeason" ? 99999 : AwkwardValue(column, ++salt));
        // Kept before "Table" is added below, because Set() changes row itself and the answer has
        // no such column.
        written.Set(table.ArrayName(), row);
        Post("legacy/UpsertTable", owner._Token, row.Set("Table", table._Name));
    }
    // Without the restart the values could come from memory; now they must come from the file.
    Restart();
    Login(owner);

    const Json home = HomeOf(owner);
    EXPECT_EQ(written.Size(), 41);
    for (const auto& [array, row] : written.Members())
        for (const auto& [column, value] : row.Members())
            EXPECT_EQ(home[array].Items().back()[column].Dump(), value.Dump()) << array << "." << column;
    EXPECT_EQ(HomeOf(other), othersHome);
}

TEST_F(Tables, AnUpsertMergesIntoTheRowOfItsKeys)
{
    const Client client = NewClient();
    Upsert(client, "T_FishingRod", {{"FishingRodIndex", 0}, {"FishingRodStat0", "atk"}, {"FishingRodLock0", true}});
    Upsert(client, "T_FishingRod", {{"FishingRodIndex", "0"}, {"FishingRodValue", 7}});
    // The keys (1, 12) and (11, 2) would both read 112 if simply joined, so these must stay two
    // rows. The last call meets the first one's key and changes that row in place, which gives 8,
    // 6, 7 in the order of first writing.
    Upsert(client, "T_SkillPreset", {{"SkillPreset", 1}, {"SkillNum", 12}, {"SkillKey", 5}});
    Upsert(client, "T_SkillPreset", {{"SkillPreset", 11}, {"SkillNum", 2}, {"SkillKey", 6}});
    Upsert(client, "T_SkillPreset", {{"SkillPreset", 1}, {"SkillNum", 2}, {"SkillKey", 7}});
    Upsert(client, "T_SkillPreset", {{"SkillPreset", 1}, {"SkillNum", 12}, {"SkillKey", 8}});

    Upsert(client, "T_Item", {{"ItemReset", "Day"}, {"ItemValue", "2.5"}, {"ItemKey", "4"}});
    Upsert(client, "T_Item", {{"ItemKey", 4}, {"ItemValue", 3}});

    const Json home = HomeOf(client);
    // A row is kept as its columns in the table's order, each in its own kind, however it was written.
    EXPECT_EQ(home["Item"][0].Dump(), R"({"ItemKey":4,"ItemValue":3.0,"ItemReset":"Day"})");
    EXPECT_EQ(Column(home["FishingRod"], "FishingRodValue"), Json::Array({7}));
    EXPECT_EQ(home["FishingRod"][0]["FishingRodStat0"], "atk");
    EXPECT_EQ(home["FishingRod"][0]["FishingRodLock0"].Dump(), "1");
    EXPECT_EQ(home["FishingRod"][0]["FishingRodStat1"], "None");
    EXPECT_EQ(Column(home["SkillPreset"], "SkillKey"), Json::Array({8, 6, 7}));
}

TEST_F(Tables, AMalformedRequestIsRefusedAndChangesNothing)
{
    const Client client = NewClient();
    const Json before = HomeOf(client);
    // Several bodies have a good part beside the bad one, such as Tier beside Name, or a full
    // first draw beside one without Key and Grade. As the whole home is compared at the end, a
    // half-applied request would show. Tier 3000000000 is over the 32-bit limit of 2147483647.
    const std::pair<const char*, const char*> requests[] = {
        {"legacy/UpsertTable", "{not json"},
        {"legacy/UpsertTable", "[]"},
        {"legacy/UpsertTable", R"({"Table":"accounts","id":1})"},
        {"legacy/UpsertTable", R"({"Table":"T_Mail","MailIDX":9})"},
        {"legacy/UpsertTable", R"({"Table":"T_Player","Tier":1,"Name":"Tom"})"},
        {"legacy/UpsertTable", R"({"Table":"T_Player","IDX":"2"})"},
        {"legacy/UpsertTable", R"({"Table":"T_Player","Tier":3000000000})"},
        {"legacy/UpsertTable", R"({"Table":"T_Item","ItemValue":"5"})"},
        {"legacy/UpsertTable", R"({"Table":"T_Item","ItemKey":2,"ItemValue":"lots"})"},
        {"legacy/DeleteTable", R"({"Table":"T_Mail"})"},
        {"legacy/DeleteTable", R"({"Table":"T_Player"})"},
        {"legacy/SelectRanking", R"({"Country":"GLB","Type":5})"},
        {"zodiac/Gacha", R"({"Zodiac":[{"ID":1,"Key":3,"Grade":0},{"ID":2}]})"},
        {"platform/signIn", R"({"Provider":3,"Secret":"password"})"},
        {"legacy/Unknown", "{}"},
    };
    for (const auto& [path, body] : requests)
        EXPECT_EQ(Send(path, client._Token, body)["Error"]["Code"], "Server_BadRequest") << path << " " << body;
    EXPECT_EQ(HomeOf(client), before);
}

TEST_F(Tables, AnAccountHoldsNoMoreRowsOfATableThanItsRoom)
{
    const Client client = NewClient();
    const Client other = NewClient();
    const int slots = Table::Named("T_CatSkillSlot")._MostRows;
    for (int slot = 0; slot < slots; ++slot)
        Upsert(client, "T_CatSkillSlot", {{"CatSkillSlot", slot}, {"SkillKey", 1}});
    const auto refused = [this](const Client& writer, const char* path, const Json& body) {
        return Send(path, writer._Token, body.Dump())["Error"]["Code"] == "Server_BadRequest";
    };
    const Json extraSlot = Json::Object({{"Table", "T_CatSkillSlot"}, {"CatSkillSlot", slots}, {"SkillKey", 1}});
    Json wholeExtraSlot = extraSlot;
    wholeExtraSlot.Set("Extend", 0); // every column, which the server writes without reading the stored row
    EXPECT_TRUE(refused(client, "legacy/UpsertTable", extraSlot));
    EXPECT_TRUE(refused(client, "legacy/UpsertTable", wholeExtraSlot));
    EXPECT_FALSE(refused(other, "legacy/UpsertTable", extraSlot));
    // A full table still takes changes to rows it has, both with all columns and, on the next
    // line, with only some.
    Upsert(client, "T_CatSkillSlot", {{"CatSkillSlot", 1}, {"SkillKey", 3}, {"Extend", 1}});
    Upsert(client, "T_CatSkillSlot", {{"CatSkillSlot", 0}, {"SkillKey", 2}});

    // A draw that would overfill the bag stores none of its pieces.
    Json pieces = Json::Array();
    for (int id = 1; id <= Table::Named("T_ItemEquip")._MostRows + 1; ++id)
        pieces.Add(Json::Object({{"ID", id}, {"Key", 1}, {"Grade", 0}}));
    EXPECT_TRUE(refused(client, "zodiac/Gacha", Json::Object({{"Zodiac", pieces}})));

    const Json home = HomeOf(client);
    EXPECT_EQ(home["CatSkillSlot"].Size(), slots);
    EXPECT_EQ(home["CatSkillSlot"][0]["SkillKey"], 2);
    EXPECT_EQ(home["CatSkillSlot"][1], Json::Object({{"CatSkillSlot", 1}, {"SkillKey", 3}, {"Extend", 1}}));
    EXPECT_EQ(home["ItemEquip"].Size(), 0);

    // Purchases that are never finished: a finished one makes room for the next.
    const auto buy = [this](const Client& buyer) {
        return Send("platform/purchase", buyer._PlatformToken, R"({"ProductID": "gems.small"})");
    };
    constexpr int Plenty = 1000;
    Json bought;
    int count = 0;
    // The bound ends the loop even if no purchase is ever refused; otherwise bought is left
    // holding the refusal.
    for (; count < Plenty && !IsRefusal(bought = buy(client)); ++count) {
    }
    EXPECT_LT(count, Plenty);
    EXPECT_GE(count, 10);
    EXPECT_FALSE(IsRefusal(buy(other)));
    // A receipt serves as the body of platform/finish just as it stands. Finishing one frees one
    // place: the next purchase succeeds and the one after it is refused.
    Post("platform/finish", client._PlatformToken, Post("platform/receipts", client._PlatformToken)["Receipts"][0]);
    EXPECT_FALSE(IsRefusal(buy(client)));
    EXPECT_TRUE(IsRefusal(buy(client)));

    // An account on each of ever more game servers.
    Client wanderer = NewClient("C0");
    // NewClient() has used C0 already, so counting from 1 ends at MostCountries accounts.
    for (int country = 1; country < rules::MostCountries; ++country)
        Login(wanderer, fmt::format("C{}", country).c_str());
    Post("account/authSocial", "", Proof(wanderer._PlayerID, wanderer._PlatformToken));
    EXPECT_TRUE(IsRefusal(Send("account/login", "", LoginBody(wanderer._PlayerID, "one more").Dump())));
    Login(wanderer, "C0");
}

/// What one account can cost the server: every table full, with the longest texts.
TEST_F(Tables, TheFullestAccountIsAnsweredWithinAFewMegabytes)
{
    _Backend.reset();
    _Backend.emplace(_Clock, _Data.Path(), _Served.Path(), Listening(), Durability::Unsynced);
    const Client client = NewClient();
    const AccountID account = HomeOf(client)["Player"][0]["IDX"].AsLong();
    const std::string longest(256, 'w');
    for (const Table& table : Table::All()) {
        for (int number = 0; number < table._MostRows; ++number) {
            Json row;
            for (const backend::Column& column : table._Columns) {
                const bool text = column._Type == Column::Type::Text;
                // The key columns come first in _Columns, so a column's place tells whether it is
                // a key. The place is found from the address, which works only while column is a
                // reference into that array.
                const bool key = &column - table._Columns.data() < table._KeyCount;
                // Text keys must differ by row yet stay long: row 12 gets "12" and 248 letters,
                // 250 in all.
                row.Set(column._Name, text ? Json(key ? std::to_string(number) + longest.substr(8) : longest)
                                           : Json(key ? number : 1));
            }
            _Backend->WriteRow(account, table._Name, row);
        }
    }
    const std::string answer = Send("home/get", client._Token, "").Dump();
    constexpr std::size_t Generous = 8 << 20;
    EXPECT_LT(answer.size(), Generous);
    EXPECT_THAT(
        [&] {
            // T_Block is already full, so a new key must fail. Called directly, WriteRow() lets
            // the Refusal out as an exception.
            _Backend->WriteRow(account, "T_Block", Json::Object({{"BlockIDX", "one more"}}));
        },
        testing::Throws<Refusal>());
}

TEST_F(Tables, MailExpiresAndIsDeletedOnlyByItsOwner)
{
    const Client client = NewClient();
    const AccountID account = HomeOf(client)["Player"][0]["IDX"].AsLong();
    _Backend->SendMail(account, {"Brief", _Clock.Now() + Hour, "Item", 2, 10});
    _Backend->SendMail(account, {"Lasting", _Clock.Now() + Day, "Item", 2, 10});
    const auto mail = [&] { return Post("legacy/SelectTable", client._Token, Json::Object({{"Table", "T_Mail"}})); };
    const Json removal = Json::Object({{"Table", "T_Mail"}, {"MailIDX", mail()["Table"][0]["MailIDX"]}});

    // Post() expects this to succeed: deleting another account's mail is not refused, it just
    // removes nothing.
    Post("legacy/DeleteTable", NewClient()._Token, removal);
    EXPECT_EQ(Column(mail()["Table"], "MailInfo"), Json::Array({"Mail_Welcome", "Brief", "Lasting"}));
    Post("legacy/DeleteTable", client._Token, removal);
    _Clock.Advance(Hour + 1);
    EXPECT_EQ(Column(mail()["Table"], "MailInfo"), Json::Array({"Lasting"}));
}

TEST_F(Tables, ZodiacDrawsReuseIdsAndSynthesesApplyInOrderEvenTwice)
{
    const Client client = NewClient();
    // Drawing ID 1 below replaces this piece wholly, which is why its Enchant ends at 0 and not 9.
    Upsert(client, "T_ItemEquip", {{"ID", 1}, {"ItemKey", 0}, {"Enchant", 9}});
    Json draws;
    for (int id = 1; id <= 6; ++id)
        draws.Add(Json::Object({{"ID", id}, {"Key", 7}, {"Grade", 0}}));
    Post("zodiac/Gacha", client._Token, Json::Object({{"Zodiac", draws}}));

    // The first entry raises 2 to grade 1 and uses up 3 and 4; the second raises 1 to grade 2 and
    // uses up 2 and 5, so only 1 and 6 are left. The third names pieces that do not exist and must
    // create none.
    const Json syntheses = Json::Parse(R"({"Zodiac":[{"Main":2,"Grade":1,"Sub1":3,"Sub2":4},
                                                     {"Main":1,"Grade":2,"Sub1":2,"Sub2":5},
                                                     {"Main":40,"Grade":1,"Sub1":41,"Sub2":42}]})");
    Post("zodiac/Upgrade", client._Token, syntheses);
    // Sent again, the first entry finds no piece 2 and must not bring it back, and the second sets
    // 1 to the grade it already has.
    Post("zodiac/Upgrade", client._Token, syntheses);
    EXPECT_EQ(HomeOf(client)["ItemEquip"], Json::Parse(R"([{"ID":1,"ItemKey":7,"GradeEx":2,"Enchant":0},
                                                           {"ID":6,"ItemKey":7,"GradeEx":0,"Enchant":0}])"));
}

} // namespace
} // namespace wl::backend
