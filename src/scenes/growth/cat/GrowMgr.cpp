/*
 * Runs the growth panel as a page of the stage's tab bar. Opening it selects a tab and draws the
 * header, and the callback given to Open then fills the selected tab. The chosen tab lives in
 * _Selected: SetSelected writes it and ForwardEnd reads it to decide which list to fill, so
 * selecting has to come first. While the panel is active, Update redraws the level and the badges
 * from the model, so a purchase has no need to refresh them itself.
 */
#include "scenes/growth/cat/GrowMgr.h"

#include "model/core/Config.h"
#include "model/core/Item.h"
#include "model/core/PrefsMgr.h"
#include "model/core/Profile.h"
#include "model/growth/CatLevel.h"
#include "model/growth/CatSkill.h"
#include "model/growth/LevelPoints.h"
#include "model/growth/PromotionStat.h"
#include "model/growth/Tier.h"
#include "model/growth/UpgradeStatus.h"
#include "model/online/Advertise.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/Confirm.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/growth/lines/PromotionMgr.h"
#include "scenes/growth/skills/CatSkillTab.h"
#include "scenes/meta/profile/MyInfoMgr.h"
#include "scenes/stage/pier/StageCat.h"
#include "scenes/stage/screen/StageTabBar.h"

namespace wl {

WL_ELEMENT(GrowMgr);

namespace {

/// The levels that one purchase can buy, in the order of the selector.
constexpr std::array Steps = {1, 10, 20};

// Both the lock drawn on the skill tab and the refusal in Click_Tab ask this, so the two agree.
bool HasCatSkills()
{
    return Player::GetCatSkillExtend(0) == 1;
}

} // namespace

void GrowMgr::Bind(Layout& layout)
{
    _Label = {layout["Level"], layout["Percent"], layout["Points"], layout["TierName"]};
    _Texture = {layout["Profile"], layout["TierEmblem"]};
    layout.OnClick("Portrait", WithClick([] { MyInfoMgr::Instance().Show(MyInfoMgr::Stats); }));
    _Dot = {layout["LevelUp/Dot"], layout["Promotion/Dot"]};
    _LevelUp = layout["LevelUp"];
    _ProgressBar = layout["Exp"];
    _ParticleSystem = layout["Sparks"];
    _Tabs = layout["Tabs"];
    _Steps = layout["Steps"];
    _Pages = layout.All("Page");
    _CatSkills = layout["Page3"];
    _ToolTip = layout["PointIcon"];

    _Tabs->_OnTab = [this](int tab) { Click_Tab(tab); };
    // The strip reports a position, which Steps turns into an amount: position 1 gives 10. A strip
    // with more positions than Steps would make at() throw.
    _Steps->_OnTab = [this](int index) { Click_Step(Steps.at(index)); };
    HoldRepeat::Bind(
        layout, "LevelUp", [this] { return LVUP(); }, PlayClick);
    layout.OnClick("Promotion", &GrowMgr::Click_Ability);
    layout.OnClick("Reset", &GrowMgr::Click_Reset);
    layout.OnClick("PointBalance", &GrowMgr::ToolTip_LvPoint);
}

void GrowMgr::Awake()
{
    // _ShowAt selects before it shows, because Show(false) keeps whatever _Selected holds.
    // Show(true) would replace the requested tab with the tiers.
    StageTabBar::Instance().SetPage(StageTab::Grow, {._Show = [this](bool guide) { Show(guide); },
                                                     ._ShowAt =
                                                         [this](int tab) {
                                                             SetSelected(tab);
                                                             Show(false);
                                                         },
                                                     ._Hide = [this] { Hide(); }});
}

void GrowMgr::Show(bool guide)
{
    SetSelected(guide ? Tiers : _Selected);
    SetScreen();
    // The list is filled in the callback, not here. ForwardEnd reads _Selected when it runs, so a
    // tab chosen in between is the one that gets filled.
    Open([this] { ForwardEnd(); });
}

void GrowMgr::SetScreen()
{
    const int tier = Player::GetTier();
    _Label.Tier->SetText(Tier::GetName(tier));
    _Label.Tier->SetColor(Palette::Tier(tier));
    _Texture.Tier->SetPicture(Tier::GetTexture(tier));
    Set_Profile();
    SetGrowValue();
    SetLevel();
}

void GrowMgr::Set_Profile()
{
    _Texture.Profile->SetPicture(Profile::GetTexture1(Player::GetProfile()));
}

void GrowMgr::Update()
{
    if (!isActive())
        return;
    Item::CheckRedDot(Item::Exp);
    SetLevel();
    SetBadges();
}

void GrowMgr::SetLevel()
{
    // The bar stops at full although experience can exceed the cost: 150 held against a cost of
    // 100 gives 1.5, clamped to 1 and shown as (100%). With 37.5 held the share is 0.375 and the
    // label reads (37.5%).
    const float share =
        Clamp01(static_cast<float>(Item::GetValue(Item::Exp)) / static_cast<float>(CatLevel::GetCost().GetDataValue()));
    _ProgressBar->SetValue(share);
    _Label.Percent->SetText(Format("({0:0.##}%)", share * 100));
    _Label.Level->SetText(CSVMgr::GetString("LV", CatLevel::GetLevel()));
    _Label.Points->SetText(ToText(Item::GetValue(Item::LevelPoint)));
}

void GrowMgr::SetBadges()
{
    // One flag drives the button's look, its dot and part of the points tab's dot, so the three
    // cannot disagree about a level being ready.
    const bool canLevelUp = Item::GetRedDot(Item::RedDot::CatLevelUp);
    const bool hasEmptyLine = PromotionStat::GetChangeable();
    SetLook(*_LevelUp, ButtonLook::reward, canLevelUp);
    _Dot.LevelUp->SetActive(canLevelUp);
    _Dot.Promotion->SetActive(hasEmptyLine);
    _Tabs->SetDot(Points, canLevelUp || Item::GetRedDot(Item::RedDot::LevelPoint));
    // Looks one tier past the current one: at tier 3 the dot depends on whether tier 4 is
    // recommended, or on an empty promotion line.
    _Tabs->SetDot(Tiers, hasEmptyLine || Tier::IsRecommended(Player::GetTier() + 1));
    _Tabs->SetDot(Skills, CatSkill::GetUpgradable() || Advertise::GetWatchable(Advertise::CatSkillDraw));
    _Tabs->SetLocked(Skills, !HasCatSkills());
}

void GrowMgr::SetSelected(int tab)
{
    _Selected = tab;
    _Tabs->Select(tab);
    // Pages are matched to tabs by position, so their order in the layout must follow the Tab
    // enum.
    for (int page = 0; page < std::ssize(_Pages); ++page)
        _Pages[page]->SetActive(page == tab);
}

void GrowMgr::TabSelect(int tab)
{
    // Must run before SetSelected, while _Selected still names the tab being left. Afterwards it
    // would clear the list of the new tab instead.
    ScrollClear(_Selected);
    SetSelected(tab);
    ForwardEnd();
}

// Tab numbers double as list numbers here. The skill tab is the exception and fills itself, while
// the stats tab also brings the step selector back in line with the saved step.
void GrowMgr::ForwardEnd()
{
    switch (_Selected) {
    case Points: return ScrollSet(Points, std::ssize(LevelPoints::Stats), true);
    case Tiers: return ScrollSet(Tiers, Tier::GetCnt(), true);
    case Skills: return _CatSkills->SetCatSkillTab();
    default: SetGrowValue(); return ScrollSet(Stats, UpgradeStatus::GetCnt(), true);
    }
}

void GrowMgr::SetGrowValue()
{
    // Turns the saved amount back into a position: 20 is found at offset 2, so position 2 is
    // selected. An amount that is not in Steps leaves the selector as it stands.
    if (const auto step = std::ranges::find(Steps, PrefsMgr::GetGrowValue()); step != Steps.end())
        _Steps->Select(static_cast<int>(step - Steps.begin()));
}

void GrowMgr::Click_Tab(int tab)
{
    PlayClick();
    if (tab != Skills || HasCatSkills())
        return TabSelect(tab);
    PlayLocked();
    Notice::Toast(CSVMgr::GetString("Open_Contents06", Config::GetValue("Unlock_CatSkillSlot")));
}

void GrowMgr::Click_Step(int step)
{
    PlayClick();
    // Saved before the refill, since on the stats tab ForwardEnd reads the step back and would
    // otherwise select the old one again.
    PrefsMgr::SetGrowValue(step);
    ForwardEnd();
}

bool GrowMgr::LVUP()
{
    // A refused purchase returns false before any effect plays, and HoldRepeat receives that
    // result.
    if (!CatLevel::LevelUp())
        return false;
    _ParticleSystem->Play();
    ResourceMgr::PlayFX("LvUpButton");
    StageCat::Instance().SetLevelUp();
    return true;
}

void GrowMgr::Click_Reset()
{
    PlayClick();
    // The reset waits for the answer, by which time the panel may be gone, so WhileAlive guards
    // the captured this.
    Confirm(CSVMgr::GetString("LevelPoint_Reset", LevelPoints::GetResetCost().GetDataValue()),
            WhileAlive(*this, [this] { Point_Reset(); }));
}

void GrowMgr::Point_Reset()
{
    if (!LevelPoints::Reset())
        return;
    // Goes through TabSelect even if the points tab is already selected, so that its rows are
    // cleared and filled again with the reset levels.
    TabSelect(Points);
}

void GrowMgr::Click_Ability()
{
    PlayClick();
    PromotionMgr::Instance().Show();
}

void GrowMgr::ToolTip_LvPoint()
{
    ToolTipMgr::ShowAt(*_ToolTip, {DataType::Item, Item::LevelPoint});
}

} // namespace wl
