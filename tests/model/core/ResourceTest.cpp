/*
 * Checks how a Resource, which is a kind with a key and an amount, is priced, paid, received and
 * written as text. The tests load small tables, act through calls such as Check, Use and Receive,
 * and read the outcome from static stores such as Item and Element, from the toasts and from the
 * queued writes. Each step builds on what the earlier ones left in those stores, so the order
 * within a test matters.
 */
#include "model/core/Element.h"
#include "model/online/Advertise.h"
#include "model/online/CSVMgr.h"
#include "model/shop/Probability.h"
#include "model/shop/RandomBox.h"
#include "model/stage/Buff.h"
#include "tests/model/core/CoreFixture.h"

namespace wl {
namespace {

using ResourceTest = CoreTest;

TEST_F(ResourceTest, APriceIsCheckedExactlyAndPaidWhole)
{
    Resource price(DataType::Item, Item::Gold, 5.8);
    price.SetMultiple(0.5);
    // Half of 5.8 is 2.9, but the 2.9 gold received counts as 2 and falls short. Check(false)
    // stays silent, so there is one toast for the two refusals.
    Resource(DataType::Bonus, Item::Gold, 2.9).Receive();
    EXPECT_FALSE(price.Check(false));
    EXPECT_FALSE(price.Check(true));
    EXPECT_EQ(_Toasts, Texts{"NoGold"});

    Item::AddValue(Item::Gold, 1);
    ASSERT_TRUE(price.Check(true));
    double leftWhenCalled = -1;
    // The callback runs after the payment: 3 held less the whole part of 2.9 leaves 1.
    price.Use([&] { leftWhenCalled = price.GetCnt(); });
    EXPECT_EQ(leftWhenCalled, 1);
}

TEST_F(ResourceTest, AmountsBeyondTheIntegersAreKept)
{
    EXPECT_EQ(Resource(DataType::Item, Item::Gold, 3e30).Receive().size(), 1u);
    Resource(DataType::Item, Item::Gold, 1e30).Use();
    EXPECT_DOUBLE_EQ(Item::GetValue(Item::Gold), 2e30);
    EXPECT_TRUE(Resource(DataType::Free, 0, 1).Receive().empty());
}

TEST_F(ResourceTest, EachKindWritesItsAmountItsOwnWay)
{
    CSVMgr::SetLanguage("English");
    CSVMgr::LoadString("Key,English\nBonus_Amount,+ {0} Bonus\nFree,Free");
    // Gold drops its fraction and shortens large amounts, WindStone keeps its decimals and Mileage
    // prints its digits in full. Bonus and Free take their text from the string table, not from
    // the format passed in.
    const std::pair<Resource, const char*> cases[] = {
        {{DataType::Item, Item::Mileage, 1'234'567}, "x 1234567"},
        {{DataType::Item, Item::Gold, 1'234'567}, "x 1.23B"},
        {{DataType::Item, Item::Gold, 2.75}, "x 2"},
        {{DataType::Item, Item::WindStone, 2.75}, "x 2.75"},
        {{DataType::Item, Item::Gold}, "x 0"},
        {{DataType::Bonus, Item::Dia, 1500}, "+ 1.5A Bonus"},
        {{DataType::Zodiac, 1, 5}, ""},
        {{DataType::Free, 0, 0}, "Free"},
    };
    for (const auto& [resource, text] : cases)
        EXPECT_EQ(resource.GetString("x {0}"), text);
}

TEST_F(ResourceTest, AnAdvertIsLimitedByViewsAndWaitAndSkippedByTheRemovalBuff)
{
    LoadTable<Advertise>("3,2,90");
    LoadTable<Buff>("1000,a,a,name,None,0,None,0,0,0,");
    Player::Reset();
    const Resource removal(DataType::Buff, Buff::AdRemoval, 1);
    EXPECT_TRUE(removal.Check(false));
    removal.Receive();
    EXPECT_FALSE(removal.Check(false));

    const Resource advert(DataType::AD, 3, 1);
    int paid = 0;
    // The first of two views starts a wait of 90 seconds and the second uses up the limit, so the
    // two refusals below show different toasts.
    advert.Use([&] { ++paid; });
    EXPECT_EQ(advert.GetTime(), "1m 30s");
    EXPECT_FALSE(advert.Check(true));
    Advance(90);
    EXPECT_TRUE(advert.Check(true));
    advert.Use([&] { ++paid; });
    EXPECT_EQ(advert.GetTime(), "AD");
    EXPECT_FALSE(advert.Check(true));
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(_Toasts, (Texts{"ADPackage_Use", "NotEnoughADCoolTime", "ADPackage_Use", "NotEnoughAD"}));
}

TEST_F(ResourceTest, ABoxInABoxIsOpenedButOnlyTheOuterDrawsAreListed)
{
    LoadTable<RandomBox>("1,t,n,d,11\n2,t,n,d,12");
    LoadTable<Probability>("11,RandomBox,2,2,1\n12,Item,2,10,1");
    // 3.9 opens the box 3 times. Each draw is 2 of box 2, which give 10 gold apiece: 3 x 2 x 10 =
    // 60.
    const std::vector<Resource> draws = Resource(DataType::RandomBox, 1, 3.9).Receive();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].GetDataType(), DataType::RandomBox);
    EXPECT_EQ(Item::GetValue(Item::Gold), 60);
}

TEST_F(ResourceTest, ARecipeIsLimitedByItsScarcestIngredientAndByRoom)
{
    LoadTable<Element>(R"(1,t,n,d,lack,12,0,None,0,0,None,0,0,None,0,0,None,0,0,None,0,0,None,0,0
                          2,t,n,d,lack,2,0,None,0,0,Element,1,3,None,0,0,Item,2,1,None,0,0,None,0,0)");
    Player::Reset();
    const Resource recipe(DataType::Element, 2);
    EXPECT_FALSE(Resource(DataType::Element, 1).CheckSynthetic());
    EXPECT_EQ(recipe.GetSyntheticCnt(), 2);
    Element::AddValue(1, 10);
    Item::AddValue(Item::Gold, 5);
    // 10 of element 1 at 3 each allow 3, and 5 gold at 1 each allow 5, so the result is 3. Only 2
    // of the product can be held, so making 3 is still refused.
    EXPECT_EQ(recipe.GetEnableCnt(), 3);
    EXPECT_FALSE(recipe.CheckEnable(3));
    EXPECT_TRUE(recipe.CheckEnable(2));

    recipe.UseSynthetic(2);
    recipe.Receive(2);
    EXPECT_EQ(Written("T_Element", "ElementValue"), (Texts{"4", "2"}));
    EXPECT_EQ(Item::GetValue(Item::Gold), 3);
    // This looks at the room for ingredients coming back: 4 held plus 2 x 3 is 10, within 12. Once
    // the stock has been filled to 12, not even one recipe's worth fits.
    EXPECT_TRUE(recipe.CheckReceive(2));
    Element::AddValue(1, 50);
    EXPECT_EQ(Element::GetValue(1), 12);
    EXPECT_FALSE(recipe.CheckReceive(1));
}

} // namespace
} // namespace wl
