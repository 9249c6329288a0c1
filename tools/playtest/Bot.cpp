/*
 * Plays the game through its own screens for a number of game days and checks whether its pace
 * meets fixed goals. PlayBot builds a fresh Bot for a launch, one launch a game day, and Play then
 * repeats one turn: note progress, answer a popup, play a mission, leave a scene that drags on,
 * or, on the stage, claim the guide's quest or do one due chore. Progress that must outlive a
 * launch sits in the session's Memory, from which the static set of asked tasks is refilled; the
 * times of the last tries live in the Bot alone. After the last day Figures turns Memory into
 * numbers and Judge compares them with the goals.
 */
#include "playtest/Bot.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Widget.h"
#include "model/core/Accumulate.h"
#include "model/core/Element.h"
#include "model/core/Guide.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/equipment/Treasure.h"
#include "model/growth/ColleagueGrowth.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/Tier.h"
#include "model/growth/UpgradeStatus.h"
#include "model/stage/Chapter.h"
#include "playtest/Finder.h"
#include "playtest/Launches.h"
#include "playtest/MiniGames.h"
#include "playtest/Tour.h"
#include "scenes/stage/combat/FishingMgr.h"
#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/combat/UnitCat.h"

#include <sstream>

namespace wl::playtest {
namespace {

// Also the head start of a chore not yet tried in a launch: NextChore enters it as last done at
// minus one day, which makes it due at once.
constexpr double Day = 86400;
constexpr double Minute = 60;
// Game seconds that pass after a tap and at the end of a turn of Play, so that the screen has
// answered before the next look at it.
constexpr double Tick = 0.5;
constexpr double FirstHour = 3600;
// Seconds since the stage was last seen, or since the last attempt to leave, before LeaveIfStuck
// acts.
constexpr double LongestRun = 5 * 60;
// Shorter than LongestRun, because a mission is ended by playing it to lose and not by backing
// out.
constexpr double LongestBattle = 2 * 60;
constexpr int StagesAChapter = 20;
constexpr int LastStage = 200;
// Bounds Home, where answering a popup uses up a move just as closing a screen does.
constexpr int MostMoves = 8;
// Ends TapDots when a dot stays lit after its tap, which would otherwise be tapped for ever.
constexpr int MostDots = 30;

// The goals of the pace.
constexpr double FirstBossSeconds = 180;
// Counted from the first cast, like the first boss, so the opening story does not weigh on either.
constexpr double ChapterOneMinutes = 60;
constexpr double LongestStageDays = 3;
// Applies to the first hour of play only, since NoteOffers stops measuring after it.
constexpr double LongestWaitSeconds = 120;
// Days counted from 1, both ends included. They are judged only in a run of at least
// LastStageLatest days, as a shorter one cannot show a miss.
constexpr double LastStageEarliest = 20, LastStageLatest = 60;
/// A task other than clearing stages that has not moved in this much play holds the guide up.
constexpr double GuideBlockedSeconds = 30 * Minute;

/// Features by the stages cleared in all at which they open.
constexpr std::pair<int, const char*> Openings[] = {
    {10, "gold mine"}, {15, "stardust lake"}, {20, "fishing battle"}, {30, "magic planet"},
    {35, "zodiac"},    {55, "treasure hunt"}, {60, "guardians"},      {65, "element collect and sanctuary"},
};
/// In the order of their keys.
constexpr const char* Colleagues[] = {"fire", "water", "wind", "land"};
// Follows the table above, but a fifth name would also need a fifth entry in the names of Rescue
// and a Rescue(4) among the chores.
constexpr int ColleagueCount = std::size(Colleagues);

/// Screens that stay open on the stage.
const std::set<std::string> StageScreens = {"StageUIMgr", "TopMgr",        "BottomMgr",
                                            "ToastMgr",   "PowerToastMgr", "EquipChangeMgr"};
/// What red dots are called.
const std::set<std::string> DotNames = {"Dot", "Claimable", "OptionDot"};
/// The sheets of the stage's tabs, which close by their tab.
const std::pair<const char*, const char*> TabSheets[] = {
    {"GrowMgr", "StageUIMgr/Tab_Grow"},        {"BagMgr", "StageUIMgr/Tab_Bag"},
    {"ColleagueMgr", "StageUIMgr/Tab_Friend"}, {"ExploreMgr", "StageUIMgr/Tab_Explore"},
    {"GachaMgr", "StageUIMgr/Tab_Gacha"},      {"ShopMgr", "StageUIMgr/Tab_Shop"},
};

/// Something a player does now and then, written as the steps of a tour, as "maybe PATH" for a tap on what may not be
/// there, as "try STEP" for a step that may fail, or as "dots PATH" for a tap on each red dot below it. `_When` tells
/// whether it is worth a try.
struct Chore {
    // Serves as the key of the last try, so two chores of one name would share a timer. It is a
    // bare pointer kept in a static list, so it must point to text that lives as long, such as a
    // literal.
    const char* _Name;
    double _Every; ///< Seconds of play between two tries.
    // Asked only once the time is up, so a costly search of the screen is not made for a chore
    // that is not due.
    std::function<bool()> _When;
    // Called when the chore starts and not when the list is built, so the steps can depend on the
    // state of the account at that moment. The list is complete before its first step runs.
    std::function<std::vector<std::string>()> _Steps;
};

std::function<std::vector<std::string>()> Steps(std::vector<std::string> steps)
{
    // The closure owns the list and hands out a copy at each call, so the same chore can be done
    // again and again.
    return [steps = std::move(steps)] { return steps; };
}

bool Always()
{
    return true;
}

std::function<bool()> GuideAsks(std::initializer_list<Stat> targets)
{
    // The targets are copied into a vector because the array behind an initializer list is gone
    // once this call returns. The guide itself is read when the closure runs, and a finished guide
    // is ruled out before its target is looked at.
    return [wanted = std::vector<Stat>(targets)] {
        return !Guide::IsFinished() && std::ranges::find(wanted, Guide::GetTarget()) != wanted.end();
    };
}

/// The tasks that the guide has asked for so far. A player keeps to the guide: what a task counts is not spent before
/// the guide asks for it.
std::set<Stat>& Asked()
{
    // One set for the whole process, so that the conditions of the chores can read it without a
    // Bot. NoteGuide adds to it and saves it in Memory, and the constructor of Bot puts the saved
    // names back.
    static std::set<Stat> asked;
    return asked;
}

std::function<bool()> Either(std::function<bool()> one, std::function<bool()> other)
{
    // The second condition is not evaluated when the first holds.
    return [one = std::move(one), other = std::move(other)] { return one() || other(); };
}

/// Diamonds beyond what the guide's draws of zodiac gear will take.
bool SpareDiamonds()
{
    // 600 diamonds in all: 200 to spend now and 400 that must still be there afterwards. With 599
    // the answer is no.
    constexpr double kept = 400, draws = 200;
    return Item::GetValue(Item::Dia) >= kept + draws;
}

std::function<bool()> Cleared(int stages)
{
    // Counts stages over all chapters, so with 20 to a chapter Cleared(35) holds from the 15th
    // stage of the second chapter on. The count is read at each call.
    return [stages] { return Accumulate::GetData(Stat::StageClear) >= stages; };
}

/// Enters a side mode from its page of the hub. The run plays by itself.
Chore Mode(const char* name, const char* page, int opens, Stat play)
{
    // Built once and copied into the condition below. A mode is entered while the guide asks for
    // it, or later if it has opened and the guide has asked for it before; having opened is not
    // enough by itself.
    const auto asks = GuideAsks({play});
    return {name, 5 * Minute, [=] { return asks() || (Cleared(opens)() && Asked().contains(play)); },
            Steps({"tap StageUIMgr/Tab_Explore", fmt::format("tap ExploreMgr/{}", page), "tap ExploreMgr/Entrance",
                   "wait 3s"})};
}

/// Raises each colleague who has joined, and its first skill.
std::vector<std::string> Friends()
{
    // Starts from the list of colleagues, and the steps of each one close its sheet again, so that
    // the next one in the list can be tapped. Those not recruited are passed over.
    std::vector<std::string> steps = {"tap StageUIMgr/Tab_Friend", "tap ColleagueMgr/Tabs/Tab0"};
    for (int colleague = 0; colleague < ColleagueCount; ++colleague)
        if (ColleagueType::IsRecruited(colleague))
            for (const std::string& step :
                 {fmt::format("tap ColleagueMgr/Colleague{}", colleague), std::string("tap ColleagueInfoMgr/Tabs/Tab0"),
                  std::string("hold ColleagueInfoMgr/Page0/LevelUp 1s"), std::string("tap ColleagueInfoMgr/Tabs/Tab2"),
                  std::string("maybe ColleagueInfoMgr/Skills/0/LevelUp"), std::string("tap ColleagueInfoMgr/Close")})
                steps.push_back(step);
    return steps;
}

/// Takes a colleague into its rescue, to recruit or to transcend it, when that is open.
Chore Rescue(int colleague)
{
    // Literals and not formatted text, because a chore keeps only the pointer to its name.
    static const char* const names[ColleagueCount] = {"fire rescue", "water rescue", "wind rescue", "land rescue"};
    return {names[colleague], 20 * Minute,
            [=] { return ColleagueGrowth::IsRescueOpen(colleague) || ColleagueType::IsRecruited(colleague); },
            [=] {
                std::vector<std::string> steps = {"tap StageUIMgr/Tab_Friend",
                                                  fmt::format("tap ColleagueMgr/Colleague{}", colleague)};
                // A colleague who has joined needs the transcend tab, its fill and perhaps a
                // confirmation first. For one still to be recruited, the tap on the colleague is
                // the whole way in.
                if (ColleagueType::IsRecruited(colleague))
                    for (const char* step : {"tap ColleagueInfoMgr/Tabs/Tab1", "maybe ColleagueInfoMgr/Fill",
                                             "maybe TwoButtonMgr/Accept", "tap ColleagueInfoMgr/Transcend"})
                        steps.emplace_back(step);
                // Gives the scene time to change. Do then finds the stage gone and Play handles
                // the run.
                steps.emplace_back("wait 3s");
                return steps;
            }};
}

/// The elements that the next chapter's star takes, with the ingredients of those still missing, by key. A player
/// keeps them aside.
std::map<int, double> StarReserve()
{
    std::map<int, double> reserve;
    // Past the last chapter there is no star left to save for, and an empty reserve holds nothing
    // back from the treasures.
    if (Chapter::GetChapter() > Chapter::GetCnt())
        return reserve;
    for (const Resource& cost : Chapter::GetCost(Chapter::GetChapter()))
        if (cost.GetDataType() == DataType::Element)
            reserve[cost.GetDataKey()] += cost.GetDataValue();
    // A recipe is made of elements of lower keys, so the missing ones are broken down from the top.
    for (auto kept = reserve.rbegin(); kept != reserve.rend(); ++kept) {
        // The need is compared with the stock, and only the shortfall is broken down. If a star
        // takes 3 of an element, 1 is held and the recipe uses 2 of a lower one, then 2 are
        // missing and 4 of the lower one are added to the reserve. Inserting them during the walk
        // is sound: map iterators stay valid, and the lower keys are still to come.
        const double missing = kept->second - Element::GetValue(kept->first);
        if (missing > 0)
            for (const Resource& ingredient : Element::GetResource(kept->first))
                if (ingredient.GetDataType() == DataType::Element)
                    reserve[ingredient.GetDataKey()] += ingredient.GetDataValue() * missing;
    }
    // Holds the full need of each element and not what is missing of it, so callers subtract the
    // stock themselves.
    return reserve;
}

/// Whether a piece of the treasure leaves what the next star takes.
bool Spares(int treasure)
{
    const std::map<int, double> reserve = StarReserve();
    // With 10 of an element held and 6 reserved, a cost of 4 passes and a cost of 5 does not. The
    // data type is tested first, because a cost of another type may have a key equal to that of a
    // reserved element.
    return std::ranges::all_of(Treasure::GetResource(treasure), [&](const Resource& cost) {
        const auto kept = reserve.find(cost.GetDataKey());
        return cost.GetDataType() != DataType::Element || kept == reserve.end() ||
               Element::GetValue(cost.GetDataKey()) - kept->second >= cost.GetDataValue();
    });
}

/// Makes and raises each treasure, one at a time, from what the next star leaves.
std::vector<std::string> Treasures()
{
    std::vector<std::string> steps = {"tap StageUIMgr/Tab_Bag", "tap BagMgr/Tabs/Tab2"};
    for (int treasure = 0; treasure < Treasure::GetCnt(); ++treasure) {
        // Under "try", so that a treasure that cannot be enchanted does not end the chore for
        // those after it. Spares decides on the making alone.
        steps.push_back(fmt::format("try hold BagMgr/Page2/{}/Enchant 1s", treasure));
        if (Spares(treasure))
            for (const std::string& step :
                 {fmt::format("maybe BagMgr/Page2/{}/Create", treasure), std::string("maybe TreasureMgr/Make"),
                  std::string("maybe TreasureMgr/Close")})
                steps.push_back(step);
    }
    return steps;
}

/// Makes, in the bag, what the star's missing elements are made of and the pot's recipe does not make: the crystals
/// of a prism.
std::vector<std::string> Ingredients()
{
    // The need for an ingredient comes from here, so it includes what several elements of the star
    // ask for together, and is found only when something is short.
    const std::map<int, double> reserve = StarReserve();
    const std::vector<Resource> elements = Element::GetResource();
    std::vector<std::string> steps;
    if (Chapter::GetChapter() > Chapter::GetCnt())
        return steps;
    for (const Resource& cost : Chapter::GetCost(Chapter::GetChapter()))
        for (const Resource& ingredient : Element::GetResource(cost.GetDataKey())) {
            const int key = ingredient.GetDataKey();
            // Stands for the ingredient as a product of its own recipe, to ask whether and how
            // often it can be made.
            const Resource recipe(DataType::Element, key);
            const auto kept = reserve.find(key);
            if (ingredient.GetDataType() != DataType::Element || kept == reserve.end() || !recipe.CheckSynthetic())
                continue;
            // Rounded up, since a fraction of a piece cannot be made, then cut to what the stock
            // allows: 5 needed with 2.5 held gives 3, or 2 if there is material for only 2. Zero
            // or less means that enough is held or nothing can be made.
            const int count =
                std::min(static_cast<int>(std::ceil(kept->second - Element::GetValue(key))), recipe.GetEnableCnt());
            // The list in the bag is addressed by position, while recipes name elements by key, so
            // the key is turned into its index among all elements.
            const auto row = std::ranges::find_if(elements, [&](const Resource& e) { return e.GetDataKey() == key; });
            if (count <= 0 || row == elements.end())
                continue;
            // The way to the page is added with the first ingredient only, so when nothing has to
            // be made the list stays empty and the bag is left shut.
            if (steps.empty())
                steps = {"tap StageUIMgr/Tab_Bag", "tap BagMgr/Tabs/Tab4", "tap BagMgr/Page4/Kinds/Tab1"};
            for (const std::string& step :
                 {fmt::format("tap BagMgr/Page4/List/{}", row - elements.begin()), std::string("tap SyntheticMgr/Min"),
                  fmt::format("tap SyntheticMgr/Plus {}", count), std::string("tap SyntheticMgr/Confirm"),
                  std::string("tap SyntheticMgr/Close")})
                steps.push_back(step);
        }
    // A second tap on the tab closes the bag, which would otherwise lie over the world map button
    // that MakeStar taps next.
    if (!steps.empty())
        steps.emplace_back("tap StageUIMgr/Tab_Bag");
    return steps;
}

/// Challenges the next tier's guard.
std::vector<std::string> Challenge()
{
    // The tier after the current one, used both as the row to scroll to and as the name of the
    // node to tap.
    const int next = Player::GetTier() + 1;
    return {"tap StageUIMgr/Tab_Grow", "tap GrowMgr/Tabs/Tab2", fmt::format("scroll GrowMgr/Tiers {}", next),
            fmt::format("tap GrowMgr/Tiers/{}/Challenge", next), "wait 3s"};
}

/// Brews the next chapter's star, hangs it in the sky and moves there. Each try hangs it somewhere else.
std::vector<std::string> MakeStar()
{
    // Static, so the count goes on from one call to the next and a star refused at one place is
    // tried at another.
    static int tries = 0;
    // A step of 2.4 radians, about 137.5 degrees, spreads successive tries around the sky without
    // soon coming back to a direction, while the radius runs through 120 to 260 in steps of 20.
    // The first try has angle 2.4 and radius 140, which gives a drag of about -103,95.
    const double angle = ++tries * 2.4, radius = 120 + 20 * (tries % 8);
    // The ingredients come first, while the stage is clear of the world map, so that the recipes
    // opened during the brewing find their material.
    std::vector<std::string> steps = Ingredients();
    steps.emplace_back("tap StageUIMgr/WorldMap");
    steps.emplace_back("tap WorldMapMgr/Make");
    // An element that has run out opens its recipe, which makes what it can of it.
    for (int element = 0; element < 5; ++element)
        for (const std::string& step :
             {fmt::format("try hold StarMakingMgr/Element{}/Drop 4s", element), std::string("maybe SyntheticMgr/Max"),
              std::string("maybe SyntheticMgr/Confirm"), std::string("maybe SyntheticMgr/Close"),
              fmt::format("try hold StarMakingMgr/Element{}/Drop 4s", element)})
            steps.push_back(step);
    for (const char* step :
         {"press 0,-100", "circle 200 2 3s", "release", "until shown StarHeartMgr/Heart", "tap StarHeartMgr/Heart 20",
          "until shown StarHeartMgr/Confirm", "tap StarHeartMgr/Confirm"})
        steps.emplace_back(step);
    steps.push_back(
        fmt::format("drag WorldMapMgr/NewStar {:.0f},{:.0f}", radius * std::cos(angle), radius * std::sin(angle)));
    steps.emplace_back("tap TwoButtonMgr/Accept");
    steps.emplace_back("tap WorldMapMgr/Info/Move");
    return steps;
}

const std::vector<Chore>& Chores()
{
    // Built on the first call and kept, so NextChore may hand out pointers into it. The order
    // matters only for a tie, which the earlier entry wins.
    static const std::vector<Chore> chores = {
        {"auto boss", 3 * Minute, [] { return !PrefsMgr::GetBossAuto(); }, Steps({"tap StageUIMgr/BossAuto"})},
        {"newest chapter", Minute, [] { return Player::GetChapterNow() < Chapter::GetChapter(); },
         [] {
             // Chapters count from 1 and rows from 0, so chapter 3 is row 2. The number is read
             // when the chore starts, as the newest chapter changes during the run.
             const int row = Chapter::GetChapter() - 1;
             return std::vector<std::string>{"tap StageUIMgr/WorldMap", "tap WorldMapMgr/List",
                                             fmt::format("scroll ChapterListMgr {}", row),
                                             fmt::format("tap ChapterListMgr/{}/Move", row)};
         }},
        {"star", 2 * Minute, [] { return FindShown("StageUIMgr/ChapterClear") != nullptr; }, MakeStar},
        Mode("gold mine", "Tab_GoldMine", 10, Stat::GoldMine_Play),
        Mode("stardust lake", "Tab_StardustLake", 15, Stat::StardustLake_Play),
        Mode("fishing battle", "Tab_FishingBattle", 20, Stat::FishingBattle_Play),
        Mode("magic planet", "Tab_MagicPlanet", 30, Stat::MagicPlanet_Play),
        Mode("treasure hunt", "Tab_TreasureHunt", 55, Stat::TreasureHunt_Play),
        Mode("element collect", "Tab_ElementCollect", 65, Stat::ElementCollect_Play),
        Mode("sanctuary", "Tab_Sanctuary", 65, Stat::Sanctuary_Play),
        Rescue(0),
        Rescue(1),
        Rescue(2),
        Rescue(3),
        {"gold stats", 20, Always,
         Steps({"tap StageUIMgr/Tab_Grow", "tap GrowMgr/Tabs/Tab0", "hold GrowMgr/Stats/0/Upgrade 1.5s",
                "hold GrowMgr/Stats/1/Upgrade 1s", "scroll GrowMgr/Stats 2", "hold GrowMgr/Stats/2/Upgrade 0.5s",
                "scroll GrowMgr/Stats 3", "hold GrowMgr/Stats/3/Upgrade 0.5s", "scroll GrowMgr/Stats 4",
                "hold GrowMgr/Stats/4/Upgrade 0.5s"})},
        {"cat level", 60, Always,
         Steps({"tap StageUIMgr/Tab_Grow", "tap GrowMgr/Tabs/Tab1", "tap GrowMgr/LevelUp",
                "hold GrowMgr/PointStats/0/Upgrade 1s", "hold GrowMgr/PointStats/1/Upgrade 0.5s"})},
        {"rods", 90, Always,
         [] {
             // Rods are not merged until the guide has asked for an upgrade, so that its task
             // still finds rods to use up. Until then a short wait takes the place of that step.
             return std::vector<std::string>{"tap StageUIMgr/Tab_Bag",
                                             "tap BagMgr/Tabs/Tab0",
                                             Asked().contains(Stat::Equip_Upgrade) ? "maybe BagMgr/Page0/MergeAll"
                                                                                   : "wait 0.1s",
                                             "tap BagMgr/Page0/0",
                                             "hold FishingRodMgr/Enchant 1s",
                                             "tap FishingRodMgr/Close"};
         }},
        {"rod promotion", 120, GuideAsks({Stat::Equip_Upgrade}),
         Steps({"tap StageUIMgr/Tab_Bag", "tap BagMgr/Tabs/Tab0", "tap BagMgr/Page0/0", "tap FishingRodMgr/Tab2",
                "tap FishingRodMgr/Max", "tap FishingRodMgr/Upgrade"})},
        {"rod lines", 120, GuideAsks({Stat::Equip_Modification}),
         Steps({"tap StageUIMgr/Tab_Bag", "tap BagMgr/Tabs/Tab0", "tap BagMgr/Page0/0", "tap FishingRodMgr/Tab1",
                "tap FishingRodMgr/Reroll"})},
        {"artifacts", 90, Always,
         Steps({"tap StageUIMgr/Tab_Bag", "tap BagMgr/Tabs/Tab1", "maybe BagMgr/Page1/MergeAll", "tap BagMgr/Page1/0",
                "hold ArtifactMgr/Enchant 1s", "tap ArtifactMgr/Close"})},
        {"rod draws", 60, Either(GuideAsks({Stat::Gacha_FishingRod, Stat::Gacha_Play}), SpareDiamonds),
         Steps({"tap StageUIMgr/Tab_Gacha", "tap GachaMgr/0/Gacha10", "until shown GachaRewardMgr/Controls",
                "tap GachaRewardMgr/Close"})},
        {"artifact draws", 60, Either(GuideAsks({Stat::Gacha_Artifact}), SpareDiamonds),
         Steps({"tap StageUIMgr/Tab_Gacha", "tap GachaMgr/1/Gacha10", "until shown GachaRewardMgr/Controls",
                "tap GachaRewardMgr/Close"})},
        {"zodiac draws", 60, GuideAsks({Stat::Gacha_Zodiac}),
         Steps({"tap StageUIMgr/Tab_Gacha", "tap GachaMgr/Tab1", "tap GachaMgr/2/Gacha10",
                "until shown GachaRewardMgr/Controls", "tap GachaRewardMgr/Close"})},
        {"free draws", 15 * Minute, Cleared(3),
         Steps({"tap StageUIMgr/Tab_Gacha", "tap GachaMgr/0/AD", "until shown SdkVideo/Collect", "tap SdkVideo/Collect",
                "until shown GachaRewardMgr/Controls", "tap GachaRewardMgr/Close", "tap GachaMgr/1/AD",
                "until shown SdkVideo/Collect", "tap SdkVideo/Collect", "until shown GachaRewardMgr/Controls",
                "tap GachaRewardMgr/Close"})},
        {"friends", 90, Always, Friends},
        {"abilities", 30 * Minute, Either(GuideAsks({Stat::Ability_Grant}), Cleared(40)),
         Steps({"tap StageUIMgr/Tab_Friend", "tap ColleagueMgr/Colleague0", "tap ColleagueInfoMgr/Tabs/Tab3",
                "tap ColleagueInfoMgr/Free", "maybe TwoButtonMgr/Accept", "until shown SdkVideo/Collect",
                "tap SdkVideo/Collect"})},
        {"guardians", 5 * Minute, Cleared(60),
         Steps({"tap StageUIMgr/Tab_Friend", "tap ColleagueMgr/Tabs/Tab1", "maybe ColleagueMgr/MergeAll",
                "tap ColleagueMgr/Page1/0", "hold GuardianMgr/Enchant 1s", "maybe GuardianMgr/Equip"})},
        {"zodiac", 5 * Minute, Cleared(35),
         Steps({"tap StageUIMgr/Tab_Bag", "tap BagMgr/Tabs/Tab3", "tap BagMgr/Page3/List/0",
                "hold ZodiacEnchantMgr/Enchant 1s", "maybe ZodiacEnchantMgr/Equip", "maybe ZodiacEnchantMgr/Close",
                "tap BagMgr/Page3/List/1", "hold ZodiacEnchantMgr/Enchant 1s", "maybe ZodiacEnchantMgr/Equip"})},
        {"treasures", 5 * Minute, [] { return Cleared(55)() && !FindShown("StageUIMgr/ChapterClear"); }, Treasures},
        {"book", 5 * Minute, Always,
         Steps({"tap TopMgr/Option", "tap TopMgr/Collect", "tap CollectBookMgr/Tab2", "dots CollectBookMgr/List",
                "tap CollectBookMgr/Tab0", "dots CollectBookMgr/List", "tap CollectBookMgr/Tab1",
                "dots CollectBookMgr/List", "scroll CollectBookMgr/List 16", "dots CollectBookMgr/List"})},
        {"attendance", 5 * Minute, GuideAsks({Stat::Attendence_Check}),
         Steps({"tap TopMgr/Option", "tap TopMgr/Attendance"})},
        {"mail", 10 * Minute, Always, Steps({"tap TopMgr/Mail", "tap MailMgr/AllReceive"})},
        {"missions", 5 * Minute, Always,
         Steps({"tap TopMgr/Achieve", "tap AchieveMgr/RewardAll", "tap RewardMgr/Close", "tap AchieveMgr/Tab2",
                "tap AchieveMgr/RewardAll"})},
        {"cat skills", 5 * Minute, Cleared(15),
         Steps({"tap StageUIMgr/Tab_Grow", "tap GrowMgr/Tabs/Tab3", "tap GrowMgr/EnchantAll"})},
        {"tier", 10 * Minute, [] { return Cleared(5)() && Player::GetTier() + 1 < Tier::GetCnt(); }, Challenge},
        {"tier, as the guide asks", 2 * Minute, GuideAsks({Stat::Challenge_Play}), Challenge},
    };
    return chores;
}

/// A point on what a red dot below the node marks, if a tap reaches it.
std::optional<Vec2> FindDot(const std::string& under)
{
    // Null when the node is not shown, in which case no dot is found.
    Node* root = FindShown(under);
    std::optional<Vec2> point;
    if (root)
        root->ForEach([&](Node& node) {
            // The walk cannot be cut short, so once a point is found the remaining nodes are
            // skipped here. Dots that are hidden, themselves or through a parent, do not count.
            if (point || !DotNames.contains(node.Name()) || !node.IsActiveInHierarchy())
                return;
            // The dot is a mere mark, so the tap goes to the nearest node above it that takes the
            // pointer, stopping short of the root. If that node is covered there is no point, and
            // the search goes on with the next dot.
            for (Node* marked = node.Parent(); marked && marked != root; marked = marked->Parent())
                if (const Widget* widget = marked->Find<Widget>(); widget && widget->TakesPointer()) {
                    std::string obstacle;
                    point = PointOn(*marked, obstacle);
                    break;
                }
        });
    return point;
}

/// Whether the stage offers something to buy or to claim.
bool Offers()
{
    // Looks from the cheap answer to the dear one: the two searches through the nodes run only
    // when no upgrade is to be had.
    return UpgradeStatus::GetUpgradeable() || FindDot("StageUIMgr") || FindDot("TopMgr");
}

class Bot {
public:
    Bot(Session& session, const BotOptions& options) : _Session(session), _Options(options)
    {
        // Carries the asked tasks over from earlier launches. They are stored by name, as written
        // by NoteGuide, and a new account has no such array yet.
        if (Memory()["Asked"].IsArray())
            for (const Json& target : Memory()["Asked"])
                Asked().insert(*ParseEnum<Stat>(target.AsString()));
    }

    /// The story and the tutorials of a new account.
    void Open();
    /// Plays for that much game time.
    void Play(double seconds);

private:
    // A reference, so that Set writes straight into what the next launch will read.
    Json& Memory() { return _Session.Memory(); }
    double Now() { return _Session.GetClock().Now(); }
    void Note();
    void ShowStatus();
    void NoteGuide();
    void NoteOffers();
    void LeftStage();
    void LeaveIfStuck();
    void Reach(const std::string& what);
    bool Dismiss();
    bool TapIfReachable(const std::string& path);
    void TapDots(const std::string& under);
    void Home();
    const Chore* NextChore();
    void Do(const Chore& chore);

    // Both references are only borrowed: the session and the options must outlive the Bot, as they
    // do inside the callback of PlayBot.
    Session& _Session;
    const BotOptions& _Options;
    // In seconds of play, not of the clock, and by name of the chore. It starts empty with each
    // Bot, so every chore begins a launch as due.
    std::map<std::string, double> _LastTry;
    // Zero lets the first status through at once.
    double _NextStatus = 0;
    // When the stage was last seen, or when the last attempt to leave was made. Play sets it
    // before its first turn, as zero would look like an endless stay elsewhere.
    double _OffStageSince = 0;
};

bool OnStage()
{
    // During a load the scene's name is not enough, so a scene still loading does not count as the
    // stage.
    return Engine::Current().SceneName() == "Stage" && !Engine::Current().IsLoadingScene();
}

bool Casting()
{
    // Find is asked before Instance, and only on the stage, so the state is not read when there is
    // no manager.
    return OnStage() && FishingMgr::Find() && FishingMgr::Instance().GetFishingState() == FishingState::Casting;
}

void Bot::Open()
{
    RunSteps(_Session, TestsFolder() / "bot" / "opening.steps");
    _Session.RunUntil(Casting, Minute);
    // Noted before the tutorials are played, because the goals for the first boss and the first
    // chapter count from here.
    Memory().Set("FirstCast", Now());
    RunSteps(_Session, TestsFolder() / "bot" / "tutorials.steps");
}

/// The day and minute of play, from the first launch.
std::string When(Session& session)
{
    // Nights between launches count too. With 90000 seconds since the start, this gives day 2
    // minute 60.
    const double since = session.GetClock().Now() - session.Memory()["Start"].AsDouble();
    return fmt::format("day {} minute {:.0f}", int(since / Day) + 1, std::fmod(since, Day) / Minute);
}

void Bot::Reach(const std::string& what)
{
    Json reached = Memory()["Reached"].IsObject() ? Memory()["Reached"] : Json::Object();
    // Note calls this on every turn for things that stay true, so the first time must stand; later
    // calls print and store nothing.
    if (reached.Has(what))
        return;
    fmt::print("{}: {}\n", When(_Session), what);
    std::fflush(stdout);
    reached.Set(what, Now());
    Memory().Set("Reached", reached);
}

/// Once a minute of play, with the chores that could not be done, for whoever tunes the pace.
void Bot::ShowStatus()
{
    // The last figures are those of the cat and of the hooked fish, so the line waits for a fight.
    const bool fighting = FishingMgr::Find() && FishingMgr::Instance().GetFishingState() == FishingState::Fighting;
    if (!_Options._Show || Now() < _NextStatus || !OnStage() || !fighting)
        return;
    _NextStatus = Now() + Minute;
    fmt::print(
        "{}: stage {}-{}, {} cleared, guide {} {} {}/{}, gold {}, atk {} hp {}, cat {:.0f}/{:.0f}, fish {:.0f}\n",
        When(_Session), Player::GetChapterNow(), Player::GetStageNow() + 1, Accumulate::GetData(Stat::StageClear),
        Player::GetGuideLV(), NameOf(Guide::GetTarget()), Player::GetGuideValue(), Guide::GetMax(),
        Item::GetValue(Item::Gold), Accumulate::GetData(Stat::atk), Accumulate::GetData(Stat::hp),
        UnitCat::Instance().GetStat(Stat::atk), UnitCat::Instance().GetMaxHP(), HookedFish::Instance().GetMaxHP());
    // What the next star and the treasures are made of, and each treasure's level and pieces.
    std::string elements, treasures;
    for (const Resource& element : Element::GetResource())
        elements += fmt::format(" {:.0f}", element.GetCnt());
    for (int treasure = 0; treasure < Treasure::GetCnt(); ++treasure)
        treasures += fmt::format(" {}:{:.0f}", Treasure::GetEnchant(treasure), Treasure::GetValue(treasure));
    fmt::print("    elements{}, star hearts {:.0f}, treasures{}\n", elements, Item::GetValue(Item::StarHeart),
               treasures);
}

void Bot::Note()
{
    ShowStatus();
    // The total over all chapters is compared with the one saved, so the block below runs only
    // when it has grown, and not again after a new launch.
    const int cleared = Accumulate::GetData(Stat::StageClear);
    if (cleared > Memory()["Cleared"].AsInt()) {
        // The first stage has no clear before it and is timed from the first cast. This is clock
        // time, nights included, since the goal for the longest stage is in days.
        const double held = Now() - Memory()["LastClear"].TryDouble().value_or(Memory()["FirstCast"].AsDouble());
        Memory().Set("LongestStage", std::max(Memory()["LongestStage"].AsDouble(), held));
        Memory().Set("Cleared", cleared).Set("LastClear", Now());
        if (cleared == 1)
            Reach("first boss");
        if (cleared % StagesAChapter == 0)
            Reach(fmt::format("chapter {} cleared", cleared / StagesAChapter));
        if (cleared == LastStage)
            Reach("stage 200");
        for (const auto& [stages, feature] : Openings)
            if (cleared >= stages)
                Reach(feature);
    }
    // Looked at on every turn and not only after a clear, since colleagues and tiers are won
    // outside the stages.
    for (int colleague = 0; colleague < ColleagueCount; ++colleague)
        if (ColleagueType::IsRecruited(colleague))
            Reach(fmt::format("{} colleague", Colleagues[colleague]));
    if (Player::GetTier() > 0)
        Reach(fmt::format("tier {}", Player::GetTier()));
    NoteGuide();
}

/// What the guide has asked for, and whether a task has held it up: one that no stage clears and that has not moved
/// for a long while.
void Bot::NoteGuide()
{
    if (Guide::IsFinished())
        return;
    // The insertion succeeds only for a task not asked before, so the set is written to Memory
    // just when it has changed.
    if (Asked().insert(Guide::GetTarget()).second) {
        Json asked = Json::Array();
        for (const Stat target : Asked())
            asked.Add(std::string(NameOf(target)));
        Memory().Set("Asked", asked);
    }
    // Play time and not the clock, so that a night between two launches does not count as a guide
    // that stands still.
    const double played = Memory()["Played"].AsDouble();
    const Json guide = Json::Array({Player::GetGuideLV(), Player::GetGuideValue()});
    // The guide's level and value together: a change in either restarts the count. This comes
    // before the test below, so a task that has just moved shows zero seconds.
    if (guide != Memory()["Guide"])
        Memory().Set("Guide", guide).Set("GuideSince", played);
    // Clearing stages is exempt, as it has its own goal. Only the first task that blocks is kept,
    // and it stays recorded even if the guide moves on later: 1801 seconds without a change are
    // enough.
    if (Guide::GetTarget() != Stat::StageClear && played - Memory()["GuideSince"].AsDouble() > GuideBlockedSeconds &&
        !Memory().Has("GuideBlocked"))
        Memory().Set("GuideBlocked", NameOf(Guide::GetTarget()));
}

/// Time spent in a run or on another screen is play, not a wait on the stage: the wait starts again on coming back.
void Bot::LeftStage()
{
    Memory().Set("WaitSince", Now());
}

/// The longest that the first hour on the stage went with nothing to buy or claim.
void Bot::NoteOffers()
{
    if (Memory()["Played"].AsDouble() > FirstHour)
        return;
    // An offer puts the start of the wait at the present, so the line below adds nothing. If the
    // last offer was seen at 100 and none by 160, the wait is 60.
    if (Offers() || !Memory().Has("WaitSince"))
        Memory().Set("WaitSince", Now());
    Memory().Set("LongestWait", std::max(Memory()["LongestWait"].AsDouble(), Now() - Memory()["WaitSince"].AsDouble()));
}

/// A run or a fight that has lasted far longer than any should is left, as a player would leave it.
void Bot::LeaveIfStuck()
{
    if (Now() - _OffStageSince < LongestRun)
        return;
    if (_Options._Show)
        fmt::print("{}: left scene {} with {} open\n", When(_Session), Engine::Current().SceneName(), OpenScreens());
    // Restarts the count, so the way out gets another LongestRun to take effect before the next
    // attempt.
    _OffStageSince = Now();
    if (!TapIfReachable("Out"))
        Input::FeedKey(Key::Back);
}

/// Answers whatever waits over the stage. Tells whether there was anything.
bool Bot::Dismiss()
{
    // In order of trial. Only the first one that can be tapped is answered in a call, as the tap
    // may change which others are shown; callers come back for the rest.
    static const char* const answers[] = {
        "RewardMgr/Close",
        "OfflineMgr/Accept",
        "SpecialAttendanceMgr/Accept",
        "AttendanceMgr/Accept",
        "BattleGuideMgr/Accept",
        "DialogueMgr/Skip",
        "QuitMgr/Close",
        "FailGuideMgr/Close",
        "SdkVideo/Collect",
        "ExploreResultMgr/Receive",
        "BattleResultMgr/Receive",
        "RescuePopupMgr/Close",
        "TopMgr/OptionClose",
        "EquipChangeMgr/FishingRod",
        "EquipChangeMgr/Artifact",
        "EquipChangeMgr/Zodiac",
    };
    // The sleep screen is left by a drag and not by a tap, so it is dealt with apart from the
    // list.
    if (FindShown("SleepMgr/Thumb")) {
        RunStep(_Session, "drag SleepMgr/Thumb 300,-372");
        return true;
    }
    return std::ranges::any_of(answers, [&](const char* button) { return TapIfReachable(button); });
}

bool Bot::TapIfReachable(const std::string& path)
{
    std::string obstacle;
    const Node* node = FindShown(path);
    // Empty both when the node is not shown and when something lies over it; only the second case
    // is reported.
    const std::optional<Vec2> point = node ? PointOn(*node, obstacle) : std::nullopt;
    if (node && !point && _Options._Show)
        fmt::print("{}: {} cannot be tapped: {}\n", When(_Session), path, obstacle);
    if (point) {
        _Session.Tap(*point);
        // Lets the game act on the tap, so that a caller looking at the screen next sees the
        // result.
        _Session.Run(Tick);
    }
    return point.has_value();
}

/// Taps what each red dot below the node marks, and takes what that gives, until no dot is left that a tap reaches.
void Bot::TapDots(const std::string& under)
{
    for (int taps = 0; taps < MostDots; ++taps) {
        const std::optional<Vec2> point = FindDot(under);
        if (!point)
            return;
        // The dots are searched anew after each tap, because a tap may clear some and light
        // others.
        _Session.Tap(*point);
        _Session.Run(Tick);
        // Rewards can come one after another, and each would cover the next dot.
        while (TapIfReachable("RewardMgr/Close")) {
        }
    }
}

/// Backs out of every screen that a chore opened.
void Bot::Home()
{
    // Stops as well when the stage is gone, since a run or a boss that has begun is for Play to
    // handle.
    for (int moves = 0; moves < MostMoves && OnStage(); ++moves) {
        _Session.Run(Tick);
        if (Dismiss())
            continue;
        std::istringstream screens(OpenScreens());
        std::vector<std::string> open;
        // The screens come as a list parted by commas, and std::ws drops the blank after each
        // comma so that the names match the set.
        for (std::string name; std::getline(screens >> std::ws, name, ',');)
            if (!StageScreens.contains(name))
                open.push_back(name);
        if (open.empty())
            return;
        // A sheet left alone is closed by its own tab, anything else by the back key. With BagMgr
        // and FishingRodMgr open, the first move sends back, and the second, with only BagMgr
        // left, taps Tab_Bag.
        const auto sheet = std::ranges::find_if(TabSheets, [&](const auto& tab) { return open[0] == tab.first; });
        if (open.size() == 1 && sheet != std::end(TabSheets) && FindShown(sheet->second))
            TapIfReachable(sheet->second);
        else
            Input::FeedKey(Key::Back);
    }
    if (_Options._Show && OnStage())
        fmt::print("{}: stuck in {}\n", When(_Session), OpenScreens());
}

/// Of the chores that are due and worth doing, the one left longest for how often it is done.
const Chore* Bot::NextChore()
{
    const Chore* next = nullptr;
    double longest = 0;
    for (const Chore& chore : Chores()) {
        // A chore without an entry gets minus one day here, so it is due and ranks far ahead.
        // Among such newcomers the shortest period comes first, as the same time is divided by
        // less.
        const double since = Memory()["Played"].AsDouble() - _LastTry.try_emplace(chore._Name, -Day).first->second;
        // The time is measured in periods of the chore: 30 seconds for one due every 20 is 1.5 and
        // goes before 120 seconds for one due every 90, which is 1.33.
        if (since >= chore._Every && since / chore._Every > longest && chore._When()) {
            next = &chore;
            longest = since / chore._Every;
        }
    }
    return next;
}

void Bot::Do(const Chore& chore)
{
    // Set before the steps run, so a chore that fails also waits out its period and does not block
    // the others.
    _LastTry[chore._Name] = Memory()["Played"].AsDouble();
    try {
        // The steps are made once, at the start. The stage is checked before each one, and the
        // prefix decides what a failure means: "maybe" skips a tap that has no target, "try"
        // swallows the error of its step, and a plain step that fails ends the chore.
        for (const std::string& step : chore._Steps())
            if (!OnStage())
                break; // A boss or a run has begun.
            else if (step.starts_with("maybe "))
                TapIfReachable(step.substr(step.find(' ') + 1));
            else if (step.starts_with("try "))
                try {
                    RunStep(_Session, step.substr(step.find(' ') + 1));
                } catch (const Error&) {
                }
            else if (step.starts_with("dots "))
                TapDots(step.substr(step.find(' ') + 1));
            else
                RunStep(_Session, step);
    } catch (const Error& error) {
        if (_Options._Show)
            fmt::print("{}: {} failed: {}\n", When(_Session), chore._Name, error.what());
        std::fflush(stdout);
    }
    // Reached after a failure too, so the next chore starts from a stage without open screens.
    Home();
}

void Bot::Play(double seconds)
{
    // The opening or the launch has taken time since the Bot was made, and that must not count as
    // time stuck off the stage.
    _OffStageSince = Now();
    // The end is checked between turns only, so a long chore or mission may run past it.
    for (const double end = Now() + seconds; Now() < end;) {
        // Taken before anything is done, so the time spent inside taps, chores and missions is
        // counted as play at the end of the turn.
        const double before = Now();
        Note();
        if (Dismiss()) {
        } else if (IsMissionRunning()) {
            // A hand that never slips would hold the fishing battle's endless round for ever.
            const bool tired = Now() - _OffStageSince > LongestBattle;
            // Past LongestBattle off the stage the mission is lost on purpose, which brings it to
            // its end.
            PlayMission(_Session, tired ? MissionPlay::lose : MissionPlay::win);
            LeftStage();
        } else if (!OnStage()) {
            LeaveIfStuck();
            LeftStage();
        } else {
            _OffStageSince = Now();
            NoteOffers();
            // The guide's reward comes before any chore. A chore is looked for only when there is
            // nothing to claim or the tap does not reach it.
            if (!FindShown("StageUIMgr/Quest/Claimable") || !TapIfReachable("StageUIMgr/GuideQuest"))
                if (const Chore* chore = NextChore())
                    Do(*chore);
        }
        _Session.Run(Tick);
        if (_Session.HasQuit())
            throw Error("The game has quit");
        Memory().Set("Played", Memory()["Played"].AsDouble() + Now() - before);
    }
}

Json Figures(Session& session)
{
    Json& memory = session.Memory();
    // Null for what was not reached, so the figure is left out. Judge takes a missing figure as a
    // miss.
    const auto reached = [&](const std::string& what) {
        return memory["Reached"].IsObject() && memory["Reached"].Has(what) ? memory["Reached"][what] : Json();
    };
    // Two origins: the goals of the first hour count from the first cast, the day of the last
    // stage from the first launch.
    const double firstCast = memory["FirstCast"].AsDouble();
    const double start = memory["Start"].AsDouble();
    Json figures = Json::Object();
    if (const Json boss = reached("first boss"); !boss.IsNull())
        figures.Set("first_boss_s", std::round(boss.AsDouble() - firstCast));
    if (const Json chapter = reached("chapter 1 cleared"); !chapter.IsNull())
        figures.Set("chapter1_min", std::round((chapter.AsDouble() - firstCast) / Minute * 10) / 10);
    // Cut to whole days and counted from 1, so 30.4 days after the start is day 31.
    if (const Json last = reached("stage 200"); !last.IsNull())
        figures.Set("stage200_day", int((last.AsDouble() - start) / Day) + 1);
    figures.Set("stages_cleared", memory["Cleared"].AsInt());
    figures.Set("first_hour_longest_wait_s", std::round(memory["LongestWait"].AsDouble()));
    // The stage still being fought counts with the time it has taken so far, or a run stuck at its
    // end would look quick. After the last stage there is nothing left to wait for.
    const double held =
        memory["Cleared"].AsInt() < LastStage ? session.GetClock().Now() - memory["LastClear"].AsDouble() : 0;
    figures.Set("longest_stage_days", std::round(std::max(memory["LongestStage"].AsDouble(), held) / Day * 100) / 100);
    figures.Set("guide_task", Player::GetGuideLV());
    figures.Set("guide_blocked", memory.Has("GuideBlocked"));
    if (memory.Has("GuideBlocked"))
        figures.Set("guide_blocked_at", memory["GuideBlocked"]);
    return figures;
}

/// Judges what the run was long enough to show.
bool Judge(const Json& figures, int days)
{
    // A figure that is absent fails, and one equal to the limit passes.
    const auto below = [&](const char* name, double most) {
        return figures.Has(name) && figures[name].AsDouble() <= most;
    };
    bool held = below("first_boss_s", FirstBossSeconds) && below("chapter1_min", ChapterOneMinutes) &&
                !figures["guide_blocked"].AsBool() && below("longest_stage_days", LongestStageDays) &&
                below("first_hour_longest_wait_s", LongestWaitSeconds);
    // In a run of 30 days the last stage is not judged. In one of 60, day 45 passes and day 15
    // fails for being too early; the test on the right reads the figure only after the left one
    // has found it.
    if (days >= LastStageLatest)
        held =
            held && below("stage200_day", LastStageLatest) && figures["stage200_day"].AsDouble() >= LastStageEarliest;
    return held;
}

} // namespace

bool PlayBot(const SessionOptions& options, const BotOptions& bot)
{
    return PlayLaunches(options, [&](Session& session) {
        // The number of days already played, kept in Memory, since the callback begins anew with
        // each launch.
        const int day = session.Memory()["Day"].AsInt();
        if (day == 0) {
            session.Memory().Set("Start", session.GetClock().Now());
        } else {
            // Days start a whole number of days after the first launch, however long the play
            // before took: with a start at 1000, day 2 begins at 173800. The clock moves before
            // the launch, so the game starts up on the new day.
            const double tomorrow = session.Memory()["Start"].AsDouble() + day * Day;
            session.GetClock().Advance(tomorrow - session.GetClock().Now());
            session.Launch();
            session.PlayToStage();
        }
        Bot player(session, bot);
        if (day == 0)
            player.Open();
        // On the first day the opening and the tutorials count towards the hours: of 2 hours, or
        // 7200 seconds, an opening of 600 leaves 6600 to play.
        player.Play(bot._HoursADay * 3600 -
                    (day == 0 ? session.GetClock().Now() - session.Memory()["Start"].AsDouble() : 0));
        session.Quit();
        // Must be stored before Again is returned, as the next launch reads from it which day it
        // is.
        session.Memory().Set("Day", day + 1);
        if (day + 1 < bot._Days)
            return Launch::Again;
        const Json figures = Figures(session);
        // Printed before the verdict, so the numbers can be read even when the error below ends
        // the run.
        fmt::print("{}\n", figures.Dump());
        if (!Judge(figures, bot._Days))
            throw Error("The pace did not hold");
        return Launch::Last;
    });
}

} // namespace wl::playtest
