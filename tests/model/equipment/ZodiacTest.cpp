/*
 * Exercises the Zodiac bag as a whole: its ids, stored rows, equip slots, book of collected
 * entries, offers, sorted lists and merges. The tests fill the bag through AddData or LoadHome,
 * call one operation, and compare the bag, the toasts and popups, and what is queued for the
 * server. Single changes appear as table rows, while merges and draws travel as one request each.
 * The list functions share one id list, which Listed reads, so each new call replaces the former
 * result.
 */
#include "model/equipment/Zodiac.h"
#include "engine/render/Picture.h"
#include "model/equipment/UpgradeTables.h"
#include "model/equipment/ZodiacBaseStat.h"
#include "model/online/RequestQueue.h"
#include "tests/model/equipment/GoodsTest.h"

namespace wl {
namespace {

/// The kinds: a common, a rare and the generic weapon, and a common and an unlisted necklace.
constexpr int Aries = 1;
constexpr int Archer = 2;
constexpr int Shard = 99;
constexpr int Gemini = 101;
constexpr int Hidden = 102;

class ZodiacTest : public GoodsTest {
protected:
    ZodiacTest()
    {
        // Kind 99 has no stats of its own. The column after the picture is the slot: 0 for the
        // weapons, 1 for the necklaces.
        LoadTable<Zodiac>(R"(1,Aries,,a,0,atk,1,hp,2,acc,3,pen,4,eva,5,0
                             2,Archer,,a,0,atk,1,hp,2,acc,3,pen,4,eva,5,2
                             99,Shard,,a,0,None,0,None,0,None,0,None,0,None,0,1
                             101,Gemini,,a,1,atk,1,hp,2,acc,3,pen,4,eva,5,0
                             102,Hidden,,a,1,atk,1,hp,2,acc,3,pen,4,eva,5,1)");
        std::string steps;
        // The third column is the grade, which rises with the step and stays at 6 from step 6 on.
        for (int step = 0; step < ZodiacGradeEx::StepCnt; ++step)
            steps += fmt::format("{},10,{},0,0,1,0,1\n", step, std::min(step, 6));
        LoadTable<ZodiacGradeEx>(steps);
        Player::Reset();
    }

    // Returns the id of the new piece, the lowest free one from 1 on. AddData does not hold to the
    // room of the bag, so tests may add more than five pieces; CheckDataCnt is what asks for room.
    static int Add(int kind, int step, int enchant = 0) { return Zodiac::AddData(kind, step, enchant, false); }

    static void AddMany(int count, int kind, int step)
    {
        while (count-- > 0)
            Add(kind, step);
    }

    // Copies the ids in the order left by the last SetIDList or SetMaterialList.
    static std::vector<int> Listed()
    {
        std::vector<int> ids;
        ids.reserve(Zodiac::GetIDListCnt());
        for (int num = 0; num < Zodiac::GetIDListCnt(); ++num)
            ids.push_back(Zodiac::GetDataID(num));
        return ids;
    }

    // A stored row as the server sends it. A kind of 0 marks the row of a removed piece.
    static WireRow Piece(int id, int kind, int step)
    {
        return {{"ID", id}, {"ItemKey", kind}, {"GradeEx", step}, {"Enchant", 0}};
    }
};

TEST_F(ZodiacTest, RemovedPiecesFreeTheirIdAndTheirRoom)
{
    AddMany(4, Aries, 0);
    Zodiac::RemoveData(2, true);
    // Id 0 is no piece, so this changes nothing and writes no second row.
    Zodiac::RemoveData(0, true);
    ASSERT_EQ(Writes("T_ItemEquip").size(), 1u);
    EXPECT_EQ(Writes("T_ItemEquip")[0].Int("ItemKey"), 0);

    // Three pieces are left: two more make five and fit, three more would make six.
    EXPECT_TRUE(Zodiac::CheckDataCnt(2));
    EXPECT_FALSE(Zodiac::CheckDataCnt(3));
    EXPECT_THAT(_Toasts, ElementsAre("Max_Zodiac"));
    // Id 2 was freed and is used first. After it 1 to 4 are taken, so the next is 5.
    EXPECT_EQ(Add(Gemini, 0), 2);
    EXPECT_EQ(Add(Gemini, 0), 5);
}

TEST_F(ZodiacTest, AnOfferDoesNotPassToThePieceThatTakesItsId)
{
    const int id = Add(Aries, 2);
    // First the offered piece is gone, then its id belongs to a Gemini. The offer names the kind
    // as well as the id, which is how the second case is told from the first.
    Zodiac::RemoveData(id, false);
    EXPECT_FALSE(EquipChange::AcceptZodiac(id, Aries));
    ASSERT_EQ(Add(Gemini, 0), id);
    EXPECT_FALSE(EquipChange::AcceptZodiac(id, Aries));
    EXPECT_THAT(_Toasts, ElementsAre("Change_Equip_msg_3", "Change_Equip_msg_3"));
    EXPECT_FALSE(Player::CheckZodiacEquip(id));

    EXPECT_TRUE(EquipChange::AcceptZodiac(id, Gemini));
    EXPECT_EQ(Player::GetZodiacSlot(ToInt(EquipSlot::Necklace)), id);
}

TEST_F(ZodiacTest, AStoredPieceThatCannotBeLoadedKeepsItsId)
{
    // Kind 777 is not in the table, and step 12 is one past the last. Both loads fail, yet ids 1
    // and 2 stay taken, so that a new piece cannot overwrite the stored rows.
    EXPECT_THROW(LoadHome("T_ItemEquip", {Piece(1, 777, 0)}), Error);
    EXPECT_THROW(LoadHome("T_ItemEquip", {Piece(2, Aries, 12)}), Error);
    // A row with no kind is a removed piece: it loads without an error and leaves id 3 free.
    LoadHome("T_ItemEquip", {Piece(3, 0, 4)});
    EXPECT_EQ(Zodiac::GetDataCnt(), 0);
    EXPECT_EQ(Add(Aries, 0), 3);
}

TEST_F(ZodiacTest, NoSlotNamesARemovedPiece)
{
    Player::SetZodiacSlot(0, Add(Aries, 2));
    Player::SetZodiacGradeStat();
    ASSERT_EQ(Player::GetZodiacGradeStatValue(Stat::atk), 1);
    // Removing a worn piece also has to empty its slot, save that, and take its share out of the
    // grade stats.
    Zodiac::RemoveData(1, true);
    EXPECT_EQ(Writes("T_ItemEquipSlot").at(0).Int("Slot0"), 0);
    EXPECT_EQ(Player::GetZodiacGradeStatValue(Stat::atk), 0);

    LoadHome("T_ItemEquip", {Piece(2, Gemini, 0)});
    // Slot0 names the removed piece and Slot2 one that never existed, so both become 0. Slot1
    // keeps piece 2 because the pieces were loaded first.
    LoadHome("T_ItemEquipSlot", {{{"Slot0", 1}, {"Slot1", 2}, {"Slot2", 9}, {"Slot3", 0}, {"Slot4", 0}, {"Slot5", 0}}});
    EXPECT_EQ(Player::GetZodiacSlot(0), 0);
    EXPECT_EQ(Player::GetZodiacSlot(1), 2);
    EXPECT_EQ(Player::GetZodiacSlot(2), 0);
}

TEST_F(ZodiacTest, EachGradeAboveThePlainestHasADrawingOfItsOwn)
{
    struct Case {
        int _Kind, _Step;
        std::string_view _Picture;
    };
    // Grades 0 and 1 share the plain picture, and from then on the grade is added to the name:
    // step 11 has grade 6 and gives a_6. The generic weapon stays plain at step 5, and so does a
    // step outside the table.
    for (const Case& c : {Case{Aries, 0, "Zodiac/a"},
                          {Aries, 1, "Zodiac/a"},
                          {Aries, 3, "Zodiac/a_3"},
                          {Archer, 11, "Zodiac/a_6"},
                          {Shard, 5, "Zodiac/a"},
                          {Aries, ZodiacGradeEx::StepCnt, "Zodiac/a"}}) {
        SCOPED_TRACE(c._Step);
        EXPECT_EQ(Zodiac::GetTexture(c._Kind, c._Step)->_Name, c._Picture);
        EXPECT_EQ(Resource(DataType::Zodiac, c._Kind, c._Step).GetTexture()->_Name, c._Picture);
    }
    Log::TakeErrors();
}

TEST_F(ZodiacTest, EnchantingRaisesTheMainValueAndAResetRefundsATenth)
{
    // The last argument of GetEnchantStat picks among the rows of the same kind, and the row of
    // 101 in between does not count. With three enchants they give 10 + 3 x 2 = 16 and 40 + 3 x 7
    // = 61.
    LoadTable<ZodiacBaseStat>("1,atk,10,2\n101,atk_per,5,1\n1,atk,40,7");
    LoadTable<UpgradeZodiac>("0,Item,8,100\n0,Item,8,150\n0,Item,8,255\n0,Item,8,900");
    const int id = Add(Aries, 0);
    Zodiac::AddEnchant(id, 3);
    EXPECT_EQ(Writes("T_ItemEquip").at(0).Int("Enchant"), 3);
    EXPECT_EQ(ZodiacBaseStat::GetEnchantStat(id, Aries, 0), 16);
    EXPECT_EQ(ZodiacBaseStat::GetEnchantStat(id, Aries, 1), 61);
    // (100 + 150 + 255) / 10 = 50.5. The fourth price was not paid and does not count, and the
    // refund is not rounded here.
    EXPECT_EQ(UpgradeZodiac::GetRefund(3), 50.5);
}

TEST_F(ZodiacTest, TheBookClaimsAndCountsOnlyWhatItLists)
{
    // A rare weapon below step 3, an unlisted kind and the generic one: none of them makes an
    // entry.
    Add(Archer, 2);
    Add(Hidden, 5);
    Add(Shard, 5);
    EXPECT_FALSE(Zodiac::GetRewardable());
    EXPECT_EQ(Zodiac::GetCollectCnt(), 0);

    ClearWrites();
    // In the book 1 is an entry whose reward is waiting and 2 one that was claimed. Loading the
    // bag adds Archer at step 3, which the stored book lacks, and writes that alone.
    LoadHome("T_ItemEquipBook", {{{"ItemKey", Aries}, {"GradeEx1", 2}}});
    LoadHome("T_ItemEquip", {Piece(7, Aries, 1), Piece(8, Archer, 3)});
    const std::vector<WireRow> rows = Writes("T_ItemEquipBook");
    ASSERT_EQ(rows.size(), 1u) << "only the entry that the stored book lacked";
    EXPECT_EQ(rows[0].Int("GradeEx3"), 1);
    EXPECT_FALSE(rows[0].Has("GradeEx2"));
    EXPECT_TRUE(Zodiac::GetRewardable(Archer, 3));
    EXPECT_EQ(Zodiac::GetCollectCnt(), 2);
    EXPECT_EQ(Zodiac::GetReceiveCnt(), 1);

    std::vector<Zodiac::Entry> book = Zodiac::GetSortZodiacList();
    // Aries and Gemini have all 12 steps, Archer the 9 from step 3 to 11.
    EXPECT_EQ(book.size(), 12u + 9 + 12);
    book.resize(4);
    // Entries with a waiting reward come first, then the claimed ones, then those not yet found.
    EXPECT_EQ(book, (std::vector<Zodiac::Entry>{{Archer, 3}, {Aries, 1}, {Aries, 0}, {Aries, 2}}));
}

TEST_F(ZodiacTest, ANewEntryIsOfferedUnlessTheWornOrTheOfferedPieceIsBetter)
{
    Player::SetZodiacSlot(0, Add(Aries, 3));
    EnterStage();
    // Plays the card on the screen: it answers with the id last offered, or 0 while there is none.
    EquipChange::_PendingZodiac.Answer(_Screen, [this] { return _Offers.empty() ? 0 : _Offers.back().second; });

    // The order matters, since each case leaves its entry in the book and perhaps a new pending
    // card for the next. Gemini at step 5 is offered once and then refused as known, and it is the
    // card that Aries at 4 and 5 are measured against.
    const struct {
        int _Kind, _Step;
        bool _Offered;
        const char* _Why;
    } cases[] = {
        {Archer, 3, false, "no better than the worn one"},
        {Shard, 9, false, "generic"},
        {Gemini, 5, true, "its slot is empty"},
        {Gemini, 5, false, "in the book already"},
        {Aries, 4, false, "below the pending card"},
        {Aries, 5, true, "equal to the pending card"},
    };
    for (const auto& [kind, step, offered, why] : cases) {
        const int id = Add(kind, step);
        // Nothing is removed here, so each id is new and an older offer cannot match it.
        EXPECT_EQ(!_Offers.empty() && _Offers.back().second == id, offered) << why;
    }
}

TEST_F(ZodiacTest, TheBagListsWornPiecesThenByStepSlotAndKind)
{
    for (const auto& [kind, step] :
         {std::pair(Gemini, 4), {Archer, 4}, {Aries, 4}, {Aries, 11}, {Gemini, 0}, {Aries, 9}})
        Add(kind, step);
    // Piece 5 has the lowest step and still leads the list, because it is worn.
    Player::SetZodiacSlot(1, 5);
    Zodiac::RemoveData(6, false);

    Zodiac::SetIDList(Zodiac::AllSlots, false);
    // After the worn piece comes step 11, then the three at step 4: weapons before the necklace,
    // and the lower kind first.
    EXPECT_THAT(Listed(), ElementsAre(5, 4, 3, 2, 1));
    // With true, piece 4 is left out as well: it is at the last step and cannot rise.
    Zodiac::SetIDList(ToInt(EquipSlot::Weapon), true);
    EXPECT_THAT(Listed(), ElementsAre(3, 2));
}

TEST_F(ZodiacTest, TheMaterialsDependOnTheMainPiecesStep)
{
    const int shard3 = Add(Shard, 3);
    const int archer3 = Add(Archer, 3);
    const int aries5 = Add(Aries, 5);
    const int archer6 = Add(Archer, 6);
    const int archer10 = Add(Archer, 10);
    // These must not be listed for any of the steps below: a necklace, two weapons of an
    // unsuitable step or kind, an enchanted piece and a worn one.
    Add(Gemini, 3);
    Add(Aries, 4);
    Add(Archer, 5);
    Add(Aries, 3, 1);
    Player::SetZodiacSlot(0, Add(Aries, 3));

    // Step 4 takes unenchanted weapons of step 3, the generic one included. Step 5 wants the same
    // kind, so Aries is listed and Archer at step 5 is not. Step 8 takes a step 6 of another kind
    // too, and for step 9 the bag has nothing.
    const std::pair<int, std::vector<int>> cases[] = {
        {4, {archer3, shard3}}, {5, {aries5}}, {8, {archer6}}, {9, {}}, {10, {archer10}}};
    const int main = Add(Aries, 0);
    for (auto [step, materials] : cases) {
        // The main piece is enchanted on purpose: that bars a material but not the main piece,
        // which leads the list.
        Zodiac::SetData(main, Aries, step, 2, false);
        Zodiac::SetMaterialList(main);
        materials.insert(materials.begin(), main);
        EXPECT_EQ(Listed(), materials) << step;
    }
    // This takes it from step 10 to 11, the last, where not even the main piece is listed.
    Zodiac::AddGradeEx(main, 1, false);
    Zodiac::SetMaterialList(main);
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(ZodiacTest, MergingAllCascadesAndTravelsAsOneRequest)
{
    // Ids 1 to 4 are shards and 5 to 13 are Aries.
    AddMany(4, Shard, 0);
    AddMany(9, Aries, 0);
    // The flag changes only when CheckUpgradable runs, not when pieces are added.
    EXPECT_FALSE(Zodiac::GetUpgradeable());
    Zodiac::CheckUpgradable();
    EXPECT_TRUE(Zodiac::GetUpgradeable());
    Zodiac::AllSynthetic();

    // Three shards make one at step 1 and the fourth is left over. Nine Aries make three at step
    // 1, and these make one at step 2. The popup shows only the final results, not the steps
    // between.
    EXPECT_THAT(_Popups, ElementsAre("Zodiac 1 x2, Zodiac 99 x1"));
    EXPECT_EQ(Zodiac::GetDataCnt(), 3);
    EXPECT_THAT(Writes("T_ItemEquip"), IsEmpty());
    const Request& request = RequestQueue::GetAll().back();
    EXPECT_EQ(request._Url, "zodiac/Upgrade");
    // Grade is the step reached. The last entry uses the results of earlier ones, so the order of
    // the list must be kept.
    EXPECT_EQ(request._Body.Dump(), Json::Parse(R"({"Zodiac": [
        {"Main": 1, "Grade": 1, "Sub1": 2, "Sub2": 3}, {"Main": 5, "Grade": 1, "Sub1": 6, "Sub2": 7},
        {"Main": 8, "Grade": 1, "Sub1": 9, "Sub2": 10}, {"Main": 11, "Grade": 1, "Sub1": 12, "Sub2": 13},
        {"Main": 5, "Grade": 2, "Sub1": 8, "Sub2": 11}]})")
                                        .Dump());

    // The server deletes what the merge used up, and keeps a piece removed on its own as a row with no kind.
    Zodiac::RemoveData(4, true);
    std::vector<int> stored;
    for (const WireRow& row : ServerTable::Get("T_ItemEquip").GetDescription()._Rows())
        stored.push_back(row.Int("ID"));
    EXPECT_THAT(stored, ElementsAre(1, 4, 5));
}

TEST_F(ZodiacTest, WornEnchantedAndHighPiecesAreNotMerged)
{
    // Four Aries are at step 0, but one is enchanted and one worn, which leaves two where three
    // are needed. The three at step 3 are too high to be merged this way.
    AddMany(2, Aries, 0);
    AddMany(3, Aries, 3);
    Add(Aries, 0, 1);
    Player::SetZodiacSlot(0, Add(Aries, 0));
    ClearWrites();

    Zodiac::CheckUpgradable();
    EXPECT_FALSE(Zodiac::GetUpgradeable());
    Zodiac::AllSynthetic();
    EXPECT_THAT(_Toasts, ElementsAre("Synthetic_Zodiac06"));
    EXPECT_THAT(QueuedPaths(), IsEmpty());
}

TEST_F(ZodiacTest, ThePopupShowsFortyTwoResultsButAllAreRaised)
{
    // 135 pieces make 45 at step 3, where merging all stops. The popup is cut at 42 entries, but
    // the bag holds all 45.
    AddMany(45 * 3, Aries, 2);
    Zodiac::AllSynthetic();
    EXPECT_EQ(Zodiac::GetDataCnt(), 45);
    EXPECT_THAT(_Popups, ElementsAre(Describe(std::vector(42, Resource(DataType::Zodiac, Aries, 3)))));
}

TEST_F(ZodiacTest, DrawnPiecesTravelAsOneRequest)
{
    // For a drawn piece the value is its step. Both get their ids at once, and no single rows are
    // written beside the request.
    Zodiac::AddDrawn({{DataType::Zodiac, Gemini, 2}, {DataType::Zodiac, Aries, 0}});
    EXPECT_THAT(Writes("T_ItemEquip"), IsEmpty());
    EXPECT_EQ(
        RequestQueue::GetAll().back()._Body.Dump(),
        Json::Parse(R"({"Zodiac": [{"ID": 1, "Key": 101, "Grade": 2}, {"ID": 2, "Key": 1, "Grade": 0}]})").Dump());
}

} // namespace
} // namespace wl
