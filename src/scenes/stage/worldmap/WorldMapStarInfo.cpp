/*
 * Fills and drives the panel that describes the star of the chapter in _Chapter. BindStarInfo has
 * to run first, since the other methods write to the widgets it looks up. SetStarInfo redraws the
 * whole panel and ends in RefreshStarInfo, which redraws just the covers, the dots and the running
 * time. The upgrade button serves two actions: holding it enchants, and clicking it attempts the
 * overcome step, with _PressedAtGate linking the press to the click. Actions that change the star
 * finish with SetStarInfo, so the panel shows the new state.
 */
#include "model/equipment/Guardian.h"
#include "model/stage/Chapter.h"
#include "model/stage/Star.h"
#include "model/stage/StarGrowth.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/Confirm.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/stage/worldmap/SpaceItem.h"
#include "scenes/stage/worldmap/SpaceMgr.h"
#include "scenes/stage/worldmap/WorldMapMgr.h"

namespace wl {
namespace {

// Upper bound for the odds shown on the panel.
constexpr int CertainPercent = 100;
constexpr int TimeUnits = 2;
/// The layout's "@good", which the other facts keep.
constexpr Color ProducingColour = Color::Hex(0x1E9E5A);

} // namespace

void WorldMapMgr::BindStarInfo(const Layout& layout)
{
    // The widgets are assigned by position, so this list must keep the order of _Info's members; a
    // swapped pair of the same type would still compile.
    _Info = {layout["Chapter"],      layout["Name"],        layout["Level"],    layout["Residents"],
             layout["PerMinute"],    layout["Maximum"],     layout["Wanted"],   layout["Time"],
             layout["Rate"],         layout["Picture"],     layout["Star"],     layout["PerMinuteIcon"],
             layout["MaximumIcon"],  layout["Match"],       layout["LevelBar"], layout["Upgrade"],
             layout["UpgradeCover"], layout["Upgrade/Dot"], layout["RateTag"],  layout["RateRoom"]};
    const Layout guardian = layout.In("Guardian");
    _Guardian = {guardian["Enchant"],  guardian["Grade"], guardian["Portrait"], guardian["Box"],
                 guardian["GradeBox"], guardian["Cover"], guardian["Dot"]};

    // Enchant's result tells HoldRepeat whether a level was gained. The same button also has a
    // click handler, which Press_Enchant prepares.
    HoldRepeat::Bind(
        layout, "Upgrade", [this] { return Enchant(); }, [this] { Press_Enchant(); });
    layout.OnClick("Upgrade", &WorldMapMgr::Click_Upgrade);
    layout.OnClick("Guardian", &WorldMapMgr::Click_EquipGuardian);
    // The reward is looked up at the click, not here, so this one binding serves whichever chapter
    // is shown by then.
    for (const Ref<Sprite>& icon : {_Info.PerMinuteIcon, _Info.MaximumIcon})
        layout.OnClick(icon->GetNode().Name(),
                       [this, icon] { ToolTipMgr::ShowAt(icon->GetNode(), Chapter::GetAutoReward(_Chapter)); });
}

void WorldMapMgr::SetStarInfo()
{
    const Resource reward = Chapter::GetAutoReward(_Chapter);
    const double perMinute = reward.GetDataValue();
    // The cap is a multiple of the rate: 0.5 per minute with a factor of 480 gives 240.
    const double maximum = perMinute * Chapter::GetAutoRewardMax(_Chapter);
    const int level = Star::GetEnchant(_Chapter), limit = Chapter::GetUpgradeLimit(_Chapter);

    _Info.PerMinuteIcon->SetPicture(reward.GetTexture());
    _Info.MaximumIcon->SetPicture(reward.GetTexture());
    _Info.Star->SetPicture(Chapter::GetTexture(_Chapter, Chapter::StarPicture));
    _Info.Level->SetText(fmt::format("{}/{}", level, limit));
    // The cast avoids integer division: level 3 of 4 must give 0.75, not 0.
    _Info.LevelBar->SetValue(double(level) / limit);
    _Info.Residents->SetText(std::to_string(Chapter::GetResidentValue(_Chapter)));
    // Each amount picks its format by itself. With 0.5 per minute and a maximum of 240, this one
    // goes through ToShownText and the next through GetDoubleString.
    _Info.PerMinute->SetText(perMinute < 1 ? ToShownText(perMinute) : reward.GetString());
    _Info.Maximum->SetText(maximum < 1 ? ToShownText(maximum) : SystemMgr::GetDoubleString(maximum, true));
    _Info.Wanted->SetText(Chapter::GetGuardianString(_Chapter));
    _Info.Match->SetSprite(Chapter::CheckGuardianMatch(_Chapter) ? "space_icon_04" : "space_icon_05");
    SetGuardian();
    SetUpgradeButton();
    RefreshStarInfo();
}

void WorldMapMgr::SetGuardian()
{
    const int guardian = Star::GetGuardian(_Chapter);
    // Without a guardian the box is hidden and the method stops, so the other widgets keep their
    // last values and Guardian is not asked about a key that stands for none.
    _Guardian.Box->SetActive(guardian > Star::NoGuardian);
    if (guardian <= Star::NoGuardian)
        return;
    _Guardian.Picture->SetPicture(Guardian::GetTexture(guardian));
    _Guardian.Enchant->SetText(fmt::format("+{}", Guardian::GetEnchant(guardian)));
    _Guardian.Grade->SetText(CSVMgr::GetString("Guardian_Grade", guardian));
    // The grade is part of the sprite's name: grade 3 gives "color_box03" here and
    // "sub_box_label03" below.
    _Guardian.Box->SetSprite(fmt::format("color_box0{}", Guardian::GetGrade(guardian)));
    _Guardian.GradeBox->SetSprite(fmt::format("sub_box_label0{}", Guardian::GetGrade(guardian)));
}

void WorldMapMgr::SetUpgradeButton()
{
    const StarGrowth::Step step = StarGrowth::GetStep(_Chapter);
    const bool atGate = step == StarGrowth::Step::Overcome;
    const Resource price = StarGrowth::GetPrice(_Chapter);
    // Odds above the cap are shown as the cap: 120 becomes 100.
    const int chance = std::min(Star::GetOvercomePer(_Chapter), CertainPercent);

    _Info.Upgrade->Caption().SetKey(atGate ? "Overcome" : "Upgrade");
    // At the last step the text "Max" takes the place of the amount, while the picture still comes
    // from the price.
    _Info.Upgrade->SetPrice(price.GetTexture(),
                            step == StarGrowth::Step::Max ? CSVMgr::GetString("Max") : price.GetString());
    SetLook(_Info.Upgrade->GetButton(), atGate ? ButtonLook::reward : ButtonLook::primary, Guardian::GetUnlock());
    _Info.Rate->SetText(atGate ? CSVMgr::GetString("Success_Rate", chance) : "");
    _Info.RateTag->SetActive(atGate);
    // The sheet keeps room above the buttons only while there are odds to stand in it.
    _Info.RateRoom->SetActive(atGate);
}

void WorldMapMgr::RefreshStarInfo()
{
    // Guardians being locked covers both the guardian slot and the upgrade button, so both follow
    // the same test.
    _Guardian.Cover->SetActive(!Guardian::GetUnlock());
    _Guardian.Dot->SetActive(Star::GetEquipable(_Chapter));
    _Info.UpgradeCover->SetActive(!Guardian::GetUnlock());
    _Info.UpgradeDot->SetActive(StarGrowth::CanPay(_Chapter));
    // A star without its guardian makes nothing: its dash is set in the quiet colour of the other idle marks.
    const bool producing = StarProduction::IsProducing(_Chapter);
    // Shows the time elapsed since the star's stored time: a timestamp of 1000 and a stored 400
    // give 600. The text stands still until this method runs again.
    _Info.Time->SetText(producing ? SystemMgr::GetTime(SystemMgr::GetTimestamp() - Star::GetTime(_Chapter), TimeUnits)
                                  : "-");
    _Info.Time->SetColor(producing ? ProducingColour : Palette::Muted);
}

void WorldMapMgr::Press_Enchant()
{
    // The step is noted at the press because a hold can enchant the star up to the gate. Were it
    // read at the click instead, letting go after such a hold would count as an overcome attempt.
    _PressedAtGate = StarGrowth::GetStep(_Chapter) == StarGrowth::Step::Overcome;
}

bool WorldMapMgr::Enchant()
{
    PlayClick();
    // A refused enchant changes nothing, so it neither celebrates nor redraws.
    if (!StarGrowth::Enchant(_Chapter))
        return false;
    SpaceMgr::Instance().GetStar(_Chapter).Celebrate();
    SetStarInfo();
    return true;
}

void WorldMapMgr::Click_Upgrade()
{
    PlayClick();
    // Away from the gate the click has nothing to do, as the levels are gained through Enchant.
    if (!_PressedAtGate)
        return;
    if (StarGrowth::Overcome(_Chapter))
        SpaceMgr::Instance().GetStar(_Chapter).Celebrate();
    // Runs after a failed attempt too, whereas Enchant redraws only on success.
    SetStarInfo();
}

void WorldMapMgr::Click_EquipGuardian()
{
    PlayClick();
    if (!Guardian::GetUnlock())
        return;
    // The chapter is copied into the callback, so the answer applies to the star that was asked
    // about even if _Chapter changes while the dialog is open. WhileAlive wraps it because it
    // holds a bare pointer to this object.
    if (Star::GetGuardian(_Chapter) > Star::NoGuardian)
        return Confirm("Chapter_Guardian_Remove",
                       WhileAlive(*this, [this, chapter = _Chapter] { UnEquipGuardian(chapter); }));

    const int guardian = Chapter::GetGuardianKey(_Chapter);
    // The guardian must be owned and not yet be on this star; each refusal has its own toast and
    // ends before the confirmation.
    if (!Guardian::GetGet(guardian))
        return Notice::ToastKey("Chapter_Guardian_Info");
    if (Star::CheckGuardian(_Chapter, guardian))
        return Notice::ToastKey("Chapter_Guardian_Overlap");
    const float shortfall = StarProduction::GetShortfall(_Chapter);
    // A shortfall only changes the question, which then names the amount; confirming equips the
    // guardian either way.
    Confirm(shortfall > 0 ? CSVMgr::GetString("Chapter_Guardian_Fail", shortfall) : "Chapter_Guardian_Pass",
            WhileAlive(*this, [this, chapter = _Chapter] { EquipGuardian(chapter); }));
}

void WorldMapMgr::EquipGuardian(int chapter)
{
    StarProduction::EquipGuardian(chapter);
    SetStarInfo();
}

void WorldMapMgr::UnEquipGuardian(int chapter)
{
    // The gathered reward is collected while the guardian is still in place, because a star
    // without its guardian makes nothing.
    SpaceMgr::Instance().Receive_Reward(chapter);
    StarProduction::UnEquipGuardian(chapter);
    SetStarInfo();
}

} // namespace wl
