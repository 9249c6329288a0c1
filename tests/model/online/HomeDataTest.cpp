/*
 * Tests how the server's answer at login is loaded into the model. The fixture builds a player row
 * from the table description and a home answer with good and bad rows; each test adds the player
 * it needs. A bad ad row costs just itself, while a bad player stops the load.
 */
#include "model/online/HomeData.h"
#include "model/online/Advertise.h"
#include "model/stage/Stage.h"
#include "tests/model/SmallGame.h"

namespace wl {
namespace {

class HomeDataTest : public SmallGameTest {
protected:
    HomeDataTest()
    {
        LoadTable<Advertise>("0,5,0\n1,5,0");
        LoadTable<Stage>("0,name,,,,,,,,,,fish,1,1,1,fish,1,1,1,1,0,0,0,0,Item,2,0,0,0,Item,2,0,0,5,boss");
        Advertise::Reset();
    }

    Json _Player = ServerTable::Get("T_Player").GetDescription()._Rows().front().GetJson();
    // The first ad row has an unreadable value, the second an unknown key, and the third is good
    // though its key is text.
    Json _Home = Json::Parse(R"({"Mail":[{}],"AD":[
        {"ADKey":0,"ADValue":"many","ADTime":0},{"ADKey":99,"ADValue":1,"ADTime":0},{"ADKey":"1","ADValue":2,"ADTime":0}]})");
};

TEST_F(HomeDataTest, AnUnreadableOrUnknownRowIsSkippedAndLeftOnTheServer)
{
    _Player.Set("IDX", "7").Set("Name", "Mochi");
    HomeData::Load(_Home.Set("Player", Json::Array({_Player})));
    // Slot 0 keeps the 5 views of its table, since its row was skipped.
    EXPECT_EQ(Advertise::GetValue(0), 5);
    EXPECT_EQ(Advertise::GetValue(1), 2);
    EXPECT_TRUE(Player::GetMailRedDot());
    EXPECT_TRUE(QueuedPaths().empty());
}

TEST_F(HomeDataTest, WithoutAReadablePlayerNothingElseIsLoaded)
{
    EXPECT_THROW(HomeData::Load(_Home), BadAnswer);
    _Player.Set("IDX", "7").Set("Name", "Mochi").Set("GuideValue", "much");
    EXPECT_THROW(HomeData::Load(_Home.Set("Player", Json::Array({_Player}))), BadAnswer);
    // Slot 1 would have 2 views if the ads had been loaded before the player was refused.
    EXPECT_EQ(Advertise::GetValue(1), 5);
    EXPECT_TRUE(QueuedPaths().empty());
}

} // namespace
} // namespace wl
