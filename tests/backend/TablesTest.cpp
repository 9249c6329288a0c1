#include "tests/backend/Fixture.h"

namespace wl::backend {
namespace {

using Tables = BackendTest;

Json AwkwardValue(const backend::Column& column, int salt)
{
    switch (column._Type) {
    case Column::Type::Int: return -2000000000 + salt;
    case Column::Type::Long: return 9007199254740993 + 2 * static_cast<std::int64_t>(salt);
    case Column::Type::Real: return 1.2345678901234567e200 / (salt + 3);
    case Column::Type::Text: break;
    }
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
        written.Set(table.ArrayName(), row);
        Post("legacy/UpsertTable", owner._Token, row.Set("Table", table._Name));
    }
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
    Upsert(client, "T_SkillPreset", {{"SkillPreset", 1}, {"SkillNum", 12}, {"SkillKey", 5}});
    Upsert(client, "T_SkillPreset", {{"SkillPreset", 11}, {"SkillNum", 2}, {"SkillKey", 6}});
    Upsert(client, "T_SkillPreset", {{"SkillPreset", 1}, {"SkillNum", 2}, {"SkillKey", 7}});
    Upsert(client, "T_SkillPreset", {{"SkillPreset", 1}, {"SkillNum", 12}, {"SkillKey", 8}});

    const Json home = HomeOf(client);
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

TEST_F(Tables, MailExpiresAndIsDeletedOnlyByItsOwner)
{
    const Client client = NewClient();
    const AccountID account = HomeOf(client)["Player"][0]["IDX"].AsLong();
    _Backend->SendMail(account, {"Brief", _Clock.Now() + Hour, "Item", 2, 10});
    _Backend->SendMail(account, {"Lasting", _Clock.Now() + Day, "Item", 2, 10});
    const auto mail = [&] { return Post("legacy/SelectTable", client._Token, Json::Object({{"Table", "T_Mail"}})); };
    const Json removal = Json::Object({{"Table", "T_Mail"}, {"MailIDX", mail()["Table"][0]["MailIDX"]}});

    Post("legacy/DeleteTable", NewClient()._Token, removal);
    EXPECT_EQ(Column(mail()["Table"], "MailInfo"), Json::Array({"Mail_Welcome", "Brief", "Lasting"}));
    Post("legacy/DeleteTable", client._Token, removal);
    _Clock.Advance(Hour + 1);
    EXPECT_EQ(Column(mail()["Table"], "MailInfo"), Json::Array({"Lasting"}));
}

TEST_F(Tables, ZodiacDrawsReuseIdsAndSynthesesApplyInOrderEvenTwice)
{
    const Client client = NewClient();
    Upsert(client, "T_ItemEquip", {{"ID", 1}, {"ItemKey", 0}, {"Enchant", 9}});
    Json draws;
    for (int id = 1; id <= 6; ++id)
        draws.Add(Json::Object({{"ID", id}, {"Key", 7}, {"Grade", 0}}));
    Post("zodiac/Gacha", client._Token, Json::Object({{"Zodiac", draws}}));

    const Json syntheses = Json::Parse(R"({"Zodiac":[{"Main":2,"Grade":1,"Sub1":3,"Sub2":4},
                                                     {"Main":1,"Grade":2,"Sub1":2,"Sub2":5},
                                                     {"Main":40,"Grade":1,"Sub1":41,"Sub2":42}]})");
    Post("zodiac/Upgrade", client._Token, syntheses);
    Post("zodiac/Upgrade", client._Token, syntheses);
    EXPECT_EQ(HomeOf(client)["ItemEquip"], Json::Parse(R"([{"ID":1,"ItemKey":7,"GradeEx":2,"Enchant":0},
                                                           {"ID":6,"ItemKey":7,"GradeEx":0,"Enchant":0}])"));
}

} // namespace
} // namespace wl::backend
