/*
 * Checks the rules for rods, artifacts, guardians and rod skins: owning, enchanting, merging,
 * rolling stat lines, equipping and claiming from the book. The fixture loads tables with small
 * round numbers and then resets the player, so expected values can be worked out from the rows.
 * Tests set up goods with AddValue, SetData or LoadHome, which stands for rows sent by the server,
 * and read back values, toasts, offers and queued writes. EquipmentEntry, RodModification and
 * CollectBook sit on top of the static stores and add the price, the refusals and the rewards.
 */
#include "model/core/Accumulate.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/BookState.h"
#include "model/equipment/CollectBook.h"
#include "model/equipment/EquipmentEntry.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/RodModification.h"
#include "model/equipment/UpgradeTables.h"
#include "model/growth/Skin.h"
#include "model/growth/Tier.h"
#include "tests/model/equipment/GoodsTest.h"

#include <set>

namespace wl {
namespace {

class EquipmentTest : public GoodsTest {
protected:
    EquipmentTest()
    {
        // Twig gives 10 attack plus 2 a level up to level 2, costs 3 times the upgrade table's
        // price, adds 4 plus 0.5 a level once owned and has no stat lines. Reed and Oak have three
        // lines, and a reroll starts at 7 of item 6. The five pairs at the end are the lowest and
        // highest rolls, for example 10 to 50 for cri_dmg.
        LoadTable<FishingRod>(R"(Twig,,twig,10,2,2,3,4,0.5,0,Item,6,7,1,9,1,9,1,2,10,50,1,2
                                 Reed,,reed,30,5,9,1,8,1.5,3,Item,6,7,1,9,1,9,1,2,10,50,1,2
                                 Oak,,oak,90,9,9,1,20,2,3,Item,6,7,1,9,1,9,1,2,10,50,1,2)");
        // Odd ids raise health when equipped, even ones gold; all add attack percent when owned.
        std::string artifacts = "None,,,None,0,0,0,0,None,0,0\n";
        // Id 10, for example, gives 10 + 0.5 a level of gold_inc when equipped, up to level 3, and
        // 2 + 0.25 a level of atk_per when owned.
        for (int id = 1; id <= 20; ++id)
            artifacts += fmt::format("A,,a,{},{},0.5,3,1,atk_per,2,0.25\n", id % 2 ? "hp" : "gold_inc", id);
        LoadTable<Artifact>(artifacts);
        LoadTable<Guardian>(R"(1,Snail,,snail,2,0.5,3,1,1,0.25
                               2,Frog,,frog,6,1,3,1,4,1)");
        LoadTable<FishingRodSkin>(R"(0,Plain,,a,Rod0,0,None,0,None,0
                                     1,Candy,,b,Rod1,1,eqg_cost_dec,20,None,0
                                     2,Coral,,c,Rod2,0,eqg_cost_dec,95,atk,3
                                     3,Moon,,d,Rod3,0,None,0,hp,4)");
        LoadTable<UpgradeFishingRod>("Item,6,100\nItem,6,333\nItem,6,500");
        Player::Reset();
    }
};

TEST_F(EquipmentTest, CopiesLightTheMergeDotAndOwningOutlastsThem)
{
    FishingRod::AddValue(1, 4);
    FishingRod::AddValue(2, 100);
    EXPECT_FALSE(FishingRod::GetUpgradable()) << "four are too few, and the last rod merges into nothing";
    FishingRod::AddValue(1, 1);
    EXPECT_TRUE(FishingRod::GetUpgradable(1));

    // Using up all five copies puts out the merge dot, but the rod stays owned and its reward can
    // still be claimed.
    FishingRod::UseValue(1, 5);
    EXPECT_FALSE(FishingRod::GetUpgradable());
    EXPECT_THAT(FishingRod::GetData(), ElementsAre(1, 2));
    EXPECT_TRUE(FishingRod::GetRewardable(1));
    FishingRod::SetReceive(1);
    EXPECT_FALSE(FishingRod::GetRewardable(1));
    EXPECT_TRUE(FishingRod::GetRewardable(2));
    EXPECT_EQ(FishingRod::GetReceiveCnt(), 1);

    // Rod 1 was changed several times but has one row, which holds its latest state.
    const std::vector<WireRow> rows = Writes("T_FishingRod");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Int("FishingRodIndex"), 1);
    EXPECT_EQ(rows[1].Int("FishingRodValue"), 0);
    EXPECT_EQ(rows[1].Int("FishingRodReceive"), 1);

    Player::Reset();
    EXPECT_FALSE(FishingRod::GetRewardable());
    EXPECT_THAT(FishingRod::GetData(), IsEmpty());
}

TEST_F(EquipmentTest, CopiesSaturateInsteadOfWrapping)
{
    // Adding 9 to the largest int would overflow, which is undefined for signed numbers, so the
    // count has to stop at the maximum.
    Guardian::AddValue(1, std::numeric_limits<int>::max());
    Guardian::AddValue(1, 9);
    EXPECT_EQ(Guardian::GetValue(1), std::numeric_limits<int>::max());
}

TEST_F(EquipmentTest, RodValuesPreviewALevelOnlyBelowTheLimit)
{
    FishingRod::SetData(0, 0, 1, 1);
    // Oak has no copies but is still owned, so its 20 + 2 x 3 = 26 joins Twig's 4 + 0.5 = 4.5.
    FishingRod::SetData(2, 0, 0, 3);
    EXPECT_EQ(FishingRod::GetAtkPer(0, 0), 12);
    EXPECT_EQ(FishingRod::GetAtkPer(0, 1), 14);
    EXPECT_EQ(FishingRod::GetTakeAtkPerValue(), 4.5 + 26);
    // Twig is now at its limit of 2, so asking for one level more still gives 10 + 2 x 2 = 14, not
    // 16.
    FishingRod::AddEnchant(0, 1);
    EXPECT_EQ(FishingRod::GetAtkPer(0, 1), 14);
    EXPECT_EQ(FishingRod::GetTakeAtkPerValue(0, 1), 5);
    // The levels of the rods add up: 2 for Twig and 3 for Oak.
    EXPECT_EQ(FishingRod::GetEquipEnchant(), 5);
}

TEST_F(EquipmentTest, TheEnchantDiscountStopsAtATenth)
{
    std::string bareCat = "0,Cat,,cat,Cat0,0";
    // One cat with zero in all its 47 stats and one bare tier leave the rod skin as the only thing
    // that changes the price.
    for (int stat = 0; stat < 47; ++stat)
        bareCat += ",0";
    LoadTable<Skin>(bareCat);
    LoadTable<Tier>("0,Paper,paper,0,0,Info");
    Player::Reset();

    EXPECT_EQ(FishingRod::GetEnchantCost(0).GetDataValue(), 300);
    Player::SetFishingRodSkin(1, false);
    EXPECT_DOUBLE_EQ(FishingRod::GetEnchantCost(0).GetDataValue(), 240);

    FishingRod::SetData(1, 0, 1, 1);
    Item::SetValue(6, 1000);
    // At level 1 the second table row applies: 333 less 20% is 266.4, of which the whole part,
    // 266, is paid.
    FishingRod::GetEnchantCost(1).Use();
    EXPECT_EQ(Item::GetValue(6), 1000 - 266);

    // 95% off would make the 300 cost 15, but a tenth of the full price is the least, so it is 30.
    // The table's own price of 100 stays as it is.
    Player::SetFishingRodSkin(2, false);
    EXPECT_DOUBLE_EQ(FishingRod::GetEnchantCost(0).GetDataValue(), 30);
    EXPECT_EQ(UpgradeFishingRod::GetCost(0).GetDataValue(), 100);
}

TEST_F(EquipmentTest, ARerollKeepsLockedLinesInFrontAndRepeatsNoStat)
{
    FishingRod::SetData(1, 0, 1, 0, {{Stat::acc, 3, false}, {Stat::cri_dmg, 44, false}, {Stat::pen, 5, false}});
    // This locks the second line, cri_dmg 44. The rerolls below move it to the front and fill the
    // other two places.
    FishingRod::SetLock(1, 1);

    std::set<Stat> rolled;
    for (int reroll = 0; reroll < 50; ++reroll) {
        FishingRod::SetAddStat(1);
        ASSERT_EQ(FishingRod::GetAddStatCnt(1), 3);
        EXPECT_EQ(FishingRod::GetAddStatValue(1, 0), 44);
        EXPECT_EQ(FishingRod::GetLockCnt(1), 1);
        EXPECT_NE(FishingRod::GetAddStatType(1, 1), FishingRod::GetAddStatType(1, 2));
        for (int line : {1, 2}) {
            rolled.insert(FishingRod::GetAddStatType(1, line));
            EXPECT_THAT(FishingRod::GetAddStatValue(1, line), testing::AllOf(testing::Ge(1), testing::Le(9)));
        }
    }
    // The locked cri_dmg must not turn up again, so the four remaining stats share the two open
    // lines. Fifty rerolls are enough to see each of them, as an even pick would choose any one
    // stat half of the time.
    EXPECT_THAT(rolled, testing::UnorderedElementsAre(Stat::acc, Stat::pen, Stat::atk_spd, Stat::cri_chan));
    EXPECT_EQ(FishingRod::GetAddStatCost(1, 2).GetDataValue(), 14);
}

TEST_F(EquipmentTest, AStrongLineIsAboveNineTenthsOfTheHighestRoll)
{
    FishingRod::SetData(1, 0, 1, 0, {{Stat::cri_dmg, 46, true}});
    // The roll has to be above the mark, not on it. Widening the product to double would put the
    // mark just under 45 and let 45 pass.
    EXPECT_FALSE(FishingRod::GetIsPowerStat(1, 0, Stat::cri_dmg, 45, false)) << "50 x 0.9 is 45 in single precision";
    EXPECT_TRUE(FishingRod::GetIsPowerStat(1, 0, Stat::cri_dmg, 46, false));
    EXPECT_FALSE(FishingRod::GetIsPowerStat(1, 0, Stat::cri_dmg, 46, true));
}

TEST_F(EquipmentTest, StoredRodLinesCloseUpAndGoBackWithTruthValueLocks)
{
    LoadHome("T_FishingRod", {{{"FishingRodIndex", 1},
                               {"FishingRodReceive", 0},
                               {"FishingRodValue", 5},
                               {"FishingRodEnchant", 2},
                               {"FishingRodStat0", "pen"},
                               {"FishingRodStatValue0", 7},
                               {"FishingRodLock0", 0},
                               {"FishingRodStat1", "None"},
                               {"FishingRodStat2", "atk_spd"},
                               {"FishingRodStatValue2", 1.5},
                               {"FishingRodLock2", 1}}});
    EXPECT_THAT(QueuedPaths(), IsEmpty());
    EXPECT_TRUE(FishingRod::GetUpgradable(1));
    EXPECT_EQ(FishingRod::GetAddStatValue(1, Stat::atk_spd), 1.5);
    EXPECT_EQ(FishingRod::GetAddStatValue(1, Stat::acc), 0);

    FishingRod::AddValue(1, 1);
    WireRow row = Writes("T_FishingRod").at(0);
    EXPECT_EQ(row.Text("FishingRodStat1"), "atk_spd");
    // The lock came in as the number 1 and has to go back as a JSON truth value.
    EXPECT_EQ(row.GetJson()["FishingRodLock1"].Dump(), "true");
    EXPECT_FALSE(row.Has("FishingRodStat2"));

    // The server still holds the moved line in its old place.
    row.Set("FishingRodStat2", "atk_spd");
    // The row now names atk_spd in places 1 and 2. The repeated line is dropped, which leaves pen
    // and one atk_spd.
    LoadHome("T_FishingRod", {row});
    EXPECT_EQ(FishingRod::GetAddStatCnt(1), 2);
}

TEST_F(EquipmentTest, ArtifactsMergeTenIdsUpAndAddTheirTakeStatOnceOwned)
{
    EXPECT_EQ(Artifact::GetCnt(), 20);
    EXPECT_EQ(Artifact::GetRare(10), 0);
    EXPECT_EQ(Artifact::GetRare(11), 1);
    LoadHome("T_Artifact",
             {{{"ArtifactIndex", 10}, {"ArtifactReceive", 1}, {"ArtifactValue", 7}, {"ArtifactEnchant", 3}},
              {{"ArtifactIndex", 11}, {"ArtifactReceive", 0}, {"ArtifactValue", 9}, {"ArtifactEnchant", 1}}});
    // Seven copies at 3 for each merge make 2 of id 20, with one left over. Id 11 has 9 copies but
    // would need an id 21, so it cannot merge.
    EXPECT_EQ(Artifact::GetPromotionKey(10), 20);
    EXPECT_EQ(Artifact::GetPromotionCnt(10), 2);
    EXPECT_FALSE(Artifact::GetUpgradable(11));
    // Id 10 is at its limit of 3, so the extra level asked for adds nothing: 10 + 0.5 x 3 = 11.5.
    // Id 11 is at level 1 and shows level 2: 11 + 0.5 x 2 = 12.
    EXPECT_EQ(Artifact::GetStatValue(10, 1), 11.5);
    EXPECT_EQ(Artifact::GetStatValue(11, 1), 12);
    // Both artifacts count without being equipped: 2 + 0.25 x 3 and 2 + 0.25 x 1. The hp of id 11
    // is an equip stat, so owning it adds none.
    EXPECT_EQ(Artifact::GetTakeStatValue(Stat::atk_per), 2.75 + 2.25);
    EXPECT_EQ(Artifact::GetTakeStatValue(Stat::hp), 0);

    // Valid ids run from 1 to 20. Both the placeholder 0 and 21 throw and leave the owned list
    // unchanged.
    EXPECT_THROW(Artifact::SetData(0, 0, 1, 0), Error);
    EXPECT_THROW(Artifact::SetData(21, 0, 1, 0), Error);
    EXPECT_THAT(Artifact::GetData(), ElementsAre(10, 11));
}

TEST_F(EquipmentTest, OnlyOwnedGuardiansCountAndTheEquippedOneAddsMore)
{
    EXPECT_EQ(Guardian::GetTakeStatValue(), 0);
    LoadHome("T_Guardian", {{{"eKey", 1}, {"eValue", 10}, {"Enchant", 3}, {"Receive", 1}}});
    // Owning the level 3 Snail gives 1 + 0.25 x 3 = 1.75. Its equip value, 2 + 0.5 x 3 = 3.5,
    // counts only after SetGuardian.
    EXPECT_EQ(Guardian::GetTakeStatValue(), 1.75);
    EXPECT_EQ(Guardian::GetEquipStatValue(), 0);
    EXPECT_EQ(Guardian::GetPromotionCnt(1), 2);
    EXPECT_FALSE(Guardian::GetRewardable());

    Player::SetGuardian(0, 1, false);
    EXPECT_EQ(Guardian::GetEquipStatValue(), 3.5);
    EXPECT_EQ(Guardian::GetStatUpValue(1, 1), 4);

    Guardian::AddValue(2, 50);
    Guardian::AddEnchant(2, 1);
    EXPECT_FALSE(Guardian::GetUpgradable(2));
    // Frog at level 1 adds 4 + 1 = 5 to the 1.75.
    EXPECT_EQ(Guardian::GetTakeStatValue(), 6.75);
    const WireRow row = Writes("T_Guardian").at(0);
    EXPECT_EQ(row.Int("eValue"), 50);
    EXPECT_EQ(row.Int("Enchant"), 1);
}

TEST_F(EquipmentTest, OnlyTheFirstCopyOfTheBestYetIsOfferedAndOnlyOnTheStage)
{
    // This copy comes before the stage is entered, so it brings no offer.
    FishingRod::AddValue(0, 1);
    EnterStage();
    FishingRod::AddValue(2, 1);
    FishingRod::AddValue(2, 1);
    FishingRod::AddValue(1, 1);
    Artifact::AddValue(13, 1);
    // Artifacts compete within their own stat: 3 is weaker than 13 and both raise hp, while 2 is
    // the first to raise gold and is offered. The guardian brings no offer.
    Artifact::AddValue(3, 1);
    Artifact::AddValue(2, 1);
    Guardian::AddValue(2, 1);
    EXPECT_THAT(_Offers, ElementsAre(Offer(DataType::FishingRod, 2), Offer(DataType::Artifact, 13),
                                     Offer(DataType::Artifact, 2)));
}

TEST_F(EquipmentTest, ATimedSkinIsExtendedAndAPermanentOneIsNotStacked)
{
    FishingRodSkin::AddValue(2, 1);
    FishingRodSkin::AddValue(2, 1);
    EXPECT_EQ(FishingRodSkin::GetValue(2), 1);
    // Owned skins come first. Among the others the permanent Moon stands before the timed Candy;
    // once Candy is owned, it moves up to its place by key.
    EXPECT_THAT(FishingRodSkin::GetList(), ElementsAre(0, 2, 3, 1));
    EXPECT_THAT(FishingRodSkin::GetStatList(3), ElementsAre(Stat::hp));

    LoadHome("T_FishingRodSkin", {{{"FishingRodSkinKey", 1}, {"FishingRodSkinValue", StartTime - 500}}});
    EXPECT_TRUE(FishingRodSkin::IsExpired(1));
    // The stored value is the time at which the skin ends. An expired skin is extended from now,
    // not from its old end: 60 and then 40 seconds make StartTime + 100, and at that very second
    // it is no longer active.
    FishingRodSkin::AddValue(1, 60);
    FishingRodSkin::AddValue(1, 40);
    EXPECT_EQ(Writes("T_FishingRodSkin").back().Double("FishingRodSkinValue"), StartTime + 100);
    EXPECT_THAT(FishingRodSkin::GetList(), ElementsAre(0, 1, 2, 3));
    Advance(100);
    EXPECT_EQ(FishingRodSkin::GetActive(1), 0);
}

TEST_F(EquipmentTest, EnchantingPaysThePriceShownAndStopsAtTheLimit)
{
    const EquipmentEntry twig(DataType::FishingRod, 0);
    const auto enchant = [&] { return twig.Enchant({DataType::Item, 6, 266.4}, [] {}); };
    // 532 is twice the whole part of the price. The first enchant leaves 266, which is below
    // 266.4, so the second is refused.
    Item::SetValue(6, 532);
    EXPECT_TRUE(enchant());
    EXPECT_FALSE(enchant()) << "it pays 266, but needs 267";
    Item::SetValue(6, 1000);
    EXPECT_TRUE(enchant());
    // Twig has reached its limit of 2, so nothing more is paid and 734 stays.
    EXPECT_FALSE(enchant());
    EXPECT_EQ(Item::GetValue(6), 734);
    EXPECT_EQ(twig.GetEnchant(), 2);
    EXPECT_THAT(_Toasts, ElementsAre("NoDust", "UI_inventory_msg_02"));
}

TEST_F(EquipmentTest, PromotingTradesCopiesAndRefusesInEachKindsOrder)
{
    FishingRod::AddValue(0, 23);
    // Each merge takes 5 copies, so 3 merges use 15 of the 23 and leave 8. The counter goes up by
    // merges made, not by copies used.
    EXPECT_TRUE(EquipmentEntry(DataType::FishingRod, 0).Promote(3));
    EXPECT_EQ(FishingRod::GetValue(0), 8);
    EXPECT_EQ(FishingRod::GetValue(1), 3);
    EXPECT_EQ(Accumulate::GetData(Stat::FishingRod_Upgrade), 3);

    Artifact::AddValue(20, 3);
    Guardian::AddValue(2, 5);
    const struct {
        EquipmentEntry _Entry;
        int _Count;
        const char* _Toast;
    } refusals[] = {
        {{DataType::FishingRod, 0}, 0, "UI_inventory_msg_05"}, {{DataType::FishingRod, 0}, 2, "UI_inventory_msg_05"},
        {{DataType::FishingRod, 2}, 0, "UI_inventory_msg_06"}, {{DataType::Artifact, 20}, 0, "UI_inventory_msg_05"},
        {{DataType::Artifact, 20}, 1, "UI_inventory_msg_06"},  {{DataType::Guardian, 2}, 0, "UI_inventory_msg_05"},
        {{DataType::Guardian, 2}, 1, "UI_inventory_msg_06"},
    };
    for (const auto& [entry, count, toast] : refusals) {
        const int copies = entry.GetCopies();
        _Toasts.clear();
        EXPECT_FALSE(entry.Promote(count));
        EXPECT_EQ(entry.GetCopies(), copies);
        EXPECT_THAT(_Toasts, ElementsAre(toast)) << "key " << entry.GetKey() << ", count " << count;
    }
}

TEST_F(EquipmentTest, MergingAllCarriesCopiesUpAndSparesTheBest)
{
    FishingRod::AddValue(0, 27);
    FishingRod::AddValue(1, 3);
    FishingRod::AddValue(2, 9);
    // Merging runs from the lowest rod up, so new copies count at the next step: 27 make 5 and
    // leave 2, then 3 + 5 make 1 and leave 3, and Oak ends with 10. That is 5 + 1 = 6 merges.
    EquipmentEntry::PromoteAll(DataType::FishingRod);
    EXPECT_EQ(FishingRod::GetValue(0), 2);
    EXPECT_EQ(FishingRod::GetValue(1), 3);
    EXPECT_EQ(FishingRod::GetValue(2), 10);
    EXPECT_EQ(Accumulate::GetData(Stat::FishingRod_Upgrade), 6);

    Artifact::AddValue(1, 3);
    Artifact::AddValue(10, 7);
    Artifact::AddValue(20, 3);
    // Artifacts merge by threes into the id ten higher: 1 gives one 11, and 10 gives two 20s with
    // one left over, 3 merges in all. Id 20 has nothing above it and keeps its 3 + 2.
    EquipmentEntry::PromoteAll(DataType::Artifact);
    EXPECT_EQ(Artifact::GetValue(11), 1);
    EXPECT_EQ(Artifact::GetValue(10), 1);
    EXPECT_EQ(Artifact::GetValue(20), 5);
    EXPECT_EQ(Accumulate::GetData(Stat::Artifact_Upgrade), 3);
}

TEST_F(EquipmentTest, AnArtifactTakesTheFirstEmptySlotOfTheActivePresetOnce)
{
    const auto equip = [](int id) { return EquipmentEntry(DataType::Artifact, id).Equip(); };
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(equip(id), id - 1);
    // Only the odd ids raise hp, and at level 0 each gives its own id.
    EXPECT_EQ(Player::GetArtifactStatValue(Stat::hp), 1 + 3 + 5);
    // The six slots are full in both cases, but id 2 is already worn, and that refusal has its own
    // toast.
    EXPECT_FALSE(equip(2));
    EXPECT_FALSE(equip(7));
    EXPECT_THAT(_Toasts, ElementsAre("UI_inventory_msg_13", "UI_inventory_msg_07"));

    Player::SetArtifactSlot(0, 3, 0);
    EXPECT_EQ(equip(7), 3);
    // The other preset has its own slots, so id 2 can be worn there too and takes the first.
    Player::SetArtifactTab(1, false);
    EXPECT_EQ(equip(2), 0);
}

TEST_F(EquipmentTest, EveryLockRaisesTheRerollsPriceUntilNothingIsLeftToRoll)
{
    Item::SetValue(6, 100);
    FishingRod::SetData(1, 0, 1, 0, {{Stat::acc, 9, true}, {Stat::pen, 1, true}, {Stat::cri_dmg, 50, false}});
    // cri_dmg 50 is strong and not locked, so a reroll could lose it. Locking it removes the risk,
    // but it still counts as strong and now leaves nothing to roll.
    EXPECT_TRUE(RodModification::RisksStrongLine(1));
    FishingRod::SetLock(1, 2);
    EXPECT_FALSE(RodModification::RisksStrongLine(1));
    EXPECT_TRUE(RodModification::IsStrong(1, 2));
    EXPECT_FALSE(RodModification::Check(1));
    EXPECT_FALSE(RodModification::Check(0)) << "it has no slots";
    EXPECT_THAT(_Toasts, ElementsAre("Full_Lock", "Full_Lock"));

    // SetLock switches the lock, so this opens pen again and leaves two lines locked. The price is
    // 7 times one more than the locks: 3 x 7 = 21.
    FishingRod::SetLock(1, 1);
    ASSERT_TRUE(RodModification::Check(1));
    RodModification::Reroll(1, [] {});
    EXPECT_EQ(Item::GetValue(6), 100 - 3 * 7);
    EXPECT_EQ(FishingRod::GetAddStatValue(1, Stat::cri_dmg), 50);
}

TEST_F(EquipmentTest, ABookEntryPaysOnceAndOnlyWhenOwned)
{
    Artifact::AddValue(20, 1);
    const std::vector<BookEntry> artifacts = CollectBook::GetEntries(BookTab::Artifact);
    ASSERT_EQ(artifacts.size(), 20u);
    EXPECT_EQ(artifacts.front()._Thing.GetDataKey(), 1) << "the placeholder row is no entry";
    const BookEntry& best = artifacts.back();
    EXPECT_TRUE(CollectBook::GetRewardable(BookTab::Artifact));

    // Id 1 is not owned, so its claim gives nothing.
    EXPECT_THAT(artifacts.front().Claim(), IsEmpty());
    EXPECT_EQ(Describe(best.Claim()), "Item 1 x100");
    // The entry reads the current state and not a copy from when the list was made, so a second
    // claim on the same object is refused.
    EXPECT_THAT(best.Claim(), IsEmpty());
    EXPECT_EQ(Item::GetValue(Item::Dia), 100);
    EXPECT_EQ(best.GetState(), BookState::Claimed);
    EXPECT_FALSE(CollectBook::GetRewardable(BookTab::Artifact));
    EXPECT_EQ(Writes("T_Artifact").back().Int("ArtifactReceive"), 1);

    FishingRod::AddValue(0, 1);
    EXPECT_EQ(Describe(CollectBook::GetEntries(BookTab::FishingRod).at(0).Claim()), "Item 1 x100");
    // The queued rows are kept before the reset and loaded back as the server's answer, which
    // shows that a claim lasts and cannot be made again after a new start.
    const std::vector<WireRow> rods = Writes("T_FishingRod");
    Player::Reset();
    LoadHome("T_FishingRod", rods);
    EXPECT_EQ(CollectBook::GetEntries(BookTab::FishingRod).at(0).GetState(), BookState::Claimed);
    EXPECT_THAT(CollectBook::GetEntries(BookTab::FishingRod).at(0).Claim(), IsEmpty());
}

} // namespace
} // namespace wl
