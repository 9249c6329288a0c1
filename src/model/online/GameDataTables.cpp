// Which class loads which game-data file. The names are the data server's, and their letter case counts.
#include "model/online/GameData.h"

#include "model/core/Achieve.h"
#include "model/core/ChargeItem.h"
#include "model/core/Config.h"
#include "model/core/Cost.h"
#include "model/core/Element.h"
#include "model/core/EventList.h"
#include "model/core/EventMission.h"
#include "model/core/Guide.h"
#include "model/core/HotTime.h"
#include "model/core/Item.h"
#include "model/core/LoadingText.h"
#include "model/core/Mission.h"
#include "model/core/PowerFactor.h"
#include "model/core/Profile.h"
#include "model/core/Sound.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/Collect.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/Treasure.h"
#include "model/equipment/UpgradeTables.h"
#include "model/equipment/Zodiac.h"
#include "model/equipment/ZodiacBaseStat.h"
#include "model/equipment/ZodiacGradeEx.h"
#include "model/growth/CatSkill.h"
#include "model/growth/ColleagueAbility.h"
#include "model/growth/ColleagueMain.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/EXP.h"
#include "model/growth/PromotionStat.h"
#include "model/growth/SkillTotal.h"
#include "model/growth/Skin.h"
#include "model/growth/Tier.h"
#include "model/growth/UpgradeColleague.h"
#include "model/growth/UpgradeDEX.h"
#include "model/growth/UpgradeSTR.h"
#include "model/growth/UpgradeSkill.h"
#include "model/growth/UpgradeStatus.h"
#include "model/growth/UpgradeVIT.h"
#include "model/growth/UpgradeWIS.h"
#include "model/meta/Attendance.h"
#include "model/meta/SpecialAttendance.h"
#include "model/modes/BattleReward.h"
#include "model/modes/ExploreReward.h"
#include "model/online/Advertise.h"
#include "model/online/Server.h"
#include "model/shop/FirstPurchase.h"
#include "model/shop/Gacha.h"
#include "model/shop/GachaType.h"
#include "model/shop/Monthly.h"
#include "model/shop/Package.h"
#include "model/shop/PassMission.h"
#include "model/shop/Probability.h"
#include "model/shop/RandomBox.h"
#include "model/shop/Store.h"
#include "model/shop/StoreReward.h"
#include "model/shop/TimePackage.h"
#include "model/stage/Boss.h"
#include "model/stage/Buff.h"
#include "model/stage/Chapter.h"
#include "model/stage/Dialogue.h"
#include "model/stage/Fish.h"
#include "model/stage/OvercomeChapter.h"
#include "model/stage/Skill.h"
#include "model/stage/Stage.h"

namespace wl {
namespace {

// Binds a table class to its file name. The class needs a static Clear without parameters and a
// static ADD that takes a const CsvRow&, both returning void; otherwise its entry does not
// compile. The name is kept as a view, not copied, so it has to be a text that lives as long as
// the entry, as the literals below do.
template <class Table>
constexpr CsvTable TableOf(std::string_view file)
{
    // The values follow the order of CsvTable's fields: _File, _Clear, _Add. The two pointers
    // differ in type, so swapping them would not compile.
    return {file, Table::Clear, Table::ADD};
}

} // namespace

// LoadTable searches this list for the name of a served file and calls Load on the entry it finds,
// which runs that class's Clear and then its ADD for each row. The match is exact: "stage" finds
// Stage, while "Stage" would find nothing and the file would be ignored without an error. File
// names therefore often differ from class names, as "Event_Mission" does from EventMission. A new
// table needs its header included above and one entry here.
std::span<const CsvTable> GameData::GetTables()
{
    // Being static and constexpr, the array is built at compile time and lives as long as the
    // program, so the returned span stays valid; a plain local array would be gone on return. An
    // entry holds only a name and two function addresses, so listing a class runs none of its
    // code. The groups and their order are for the reader: files load in the order of the server's
    // list, so a table that relies on another must come after it there. Names must be unique,
    // because the search stops at the first match and a second entry of the same name would never
    // be loaded.
    static constexpr CsvTable Tables[] = {
        // The player's state and counters
        TableOf<Item>("Item"),
        TableOf<ChargeItem>("ChargeItem"),
        TableOf<Element>("Element"),
        TableOf<Config>("Config"),
        TableOf<Cost>("Cost"),
        TableOf<PowerFactor>("PowerFactor"),
        TableOf<Profile>("Profile"),
        TableOf<HotTime>("HotTime"),
        TableOf<Mission>("Mission"),
        TableOf<Achieve>("Achieve"),
        TableOf<Guide>("Guide"),
        TableOf<EventList>("EventList"),
        TableOf<EventMission>("Event_Mission"),
        TableOf<Sound>("Sound"),
        TableOf<LoadingText>("LoadingText"),
        // Online
        TableOf<Advertise>("Advertise"),
        TableOf<Server>("Server"),
        // The stage
        TableOf<Chapter>("Chapter"),
        TableOf<Stage>("stage"),
        TableOf<Boss>("boss"),
        TableOf<Buff>("Buff"),
        TableOf<Fish>("fish"),
        TableOf<Skill>("Skill"),
        TableOf<Dialogue>("Dialogue"),
        TableOf<OvercomeChapter>("Overcome_Chapter"),
        // Growth
        TableOf<EXP>("EXP"),
        TableOf<Tier>("Tier"),
        TableOf<Skin>("Skin"),
        TableOf<SkillTotal>("SkillTotal"),
        TableOf<CatSkill>("CatSkill"),
        TableOf<ColleagueMain>("Colleague_Main"),
        TableOf<ColleagueType>("Colleague_Type"),
        TableOf<ColleagueAbility>("Colleague_Ability"),
        TableOf<PromotionStat>("PromotionStat"),
        TableOf<UpgradeStatus>("upgrade_status"),
        TableOf<UpgradeSTR>("upgrade_str"),
        TableOf<UpgradeDEX>("upgrade_dex"),
        TableOf<UpgradeWIS>("upgrade_wis"),
        TableOf<UpgradeVIT>("upgrade_vit"),
        TableOf<UpgradeColleague>("Upgrade_Colleague"),
        TableOf<UpgradeSkill>("Upgrade_Skill"),
        // Equipment
        TableOf<FishingRod>("FishingRod"),
        TableOf<Guardian>("Guardian"),
        TableOf<FishingRodSkin>("FishingRod_Skin"),
        TableOf<Artifact>("Artifact"),
        TableOf<Treasure>("Treasure"),
        TableOf<UpgradeFishingRod>("upgrade_FishingRod"),
        TableOf<UpgradeGuardian>("Upgrade_Guardian"),
        TableOf<UpgradeArtifact>("upgrade_Artifact"),
        TableOf<UpgradeZodiac>("Upgrade_Zodiac"),
        TableOf<UpgradeTreasure>("upgrade_Treasure"),
        TableOf<Collect>("Collect"),
        TableOf<Zodiac>("Zodiac"),
        TableOf<ZodiacGradeEx>("Zodiac_GradeEx"),
        TableOf<ZodiacBaseStat>("Zodiac_Base_Stat"),
        // Side modes
        TableOf<ExploreReward>("ExploreReward"),
        TableOf<BattleReward>("BattleReward"),
        // The shop
        TableOf<RandomBox>("RandomBox"),
        TableOf<FirstPurchase>("FirstPurchase"),
        TableOf<StoreReward>("StoreReward"),
        TableOf<Probability>("Probability"),
        TableOf<Gacha>("Gacha"),
        TableOf<GachaType>("GachaType"),
        TableOf<Store>("store"),
        TableOf<TimePackage>("TimePackage"),
        TableOf<Package>("Package"),
        TableOf<Monthly>("Monthly"),
        TableOf<PassMission>("Pass_Mission"),
        // Attendance
        TableOf<Attendance>("Attendance"),
        TableOf<SpecialAttendance>("SpecialAttendance"),
    };
    // The array turns into a span that carries its length, so no count has to be kept in step when
    // entries are added or removed.
    return Tables;
}

} // namespace wl
