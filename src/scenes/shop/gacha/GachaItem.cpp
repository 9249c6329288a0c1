/*
 * Fills one row of the gacha list and handles its clicks. SetScreen turns the row's number into a
 * gacha key through GachaMgr and draws the whole row from that stored key. SetButtons redraws only
 * what changes while the row stands still: whether each pull can be paid, the dots and the video
 * countdown; it runs at the end of SetScreen and again on each Update. Pulls go through
 * GachaDraw::Buy, whose callback hands the results to GachaRewardMgr.
 */
#include "scenes/shop/gacha/GachaItem.h"

#include "model/online/Advertise.h"
#include "model/shop/Gacha.h"
#include "model/shop/GachaBonus.h"
#include "model/shop/GachaDraw.h"
#include "model/shop/GachaType.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/gacha/GachaBonusMgr.h"
#include "scenes/shop/gacha/GachaLevelBar.h"
#include "scenes/shop/gacha/GachaMgr.h"
#include "scenes/shop/gacha/GachaPerMgr.h"
#include "scenes/shop/gacha/GachaRewardMgr.h"
#include "scenes/shop/gacha/GradedItem.h"

namespace wl {

WL_ELEMENT(GachaItem);

namespace {

// Picked by the row's number, not by its gacha, and wrapping round: row 5 takes the first colour
// again.
constexpr Color NameColors[] = {Color::Hex(0xC8F1FF), Color::Hex(0xFFEDB8), Color::Hex(0xE3D6FF), Color::Hex(0xFFDCE6),
                                Color::Hex(0xD2FFDF)};
constexpr Color NoVideosLeft = Color::Hex(0xFF0000);
constexpr int CountdownUnits = 3;

} // namespace

void GachaItem::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Note"], layout["Lock/Text"]};
    _Button = {layout["Gacha01"], layout["Gacha10"], layout["AD"]};
    _Background = layout["."];
    _Machine = layout["Machine"];
    _LevelBar = layout["LevelBar"];
    _BonusItem = layout["Bonus"];
    _VideoDot = layout["AD/Dot"];
    _LockObj = layout["Lock"];
    // The level bar is here a second time, as a plain node, so that locking can hide it together
    // with the rest.
    _Unlocked = {layout["LevelBar"], layout["Note"], layout["BonusColumn"], layout["Buttons"]};
    layout.OnClick("Gacha01", [this] { Click_Gacha(GachaOption::Single); });
    layout.OnClick("Gacha10", [this] { Click_Gacha(GachaOption::Ten); });
    layout.OnClick("AD", [this] { Click_Gacha(GachaOption::Video); });
    layout.OnClick("Info", &GachaItem::Click_GachaInfo);
    layout.OnClick("Bonus/Cell", &GachaItem::Click_GachaBonus);
}

void GachaItem::SetScreen()
{
    // GetKey throws for a number past the end of the list, so GachaMgr must have loaded its keys
    // before a row is drawn.
    _GachaType = GachaMgr::Instance().GetKey(_Num);
    _Label.Name->SetText(Gacha::GetName(_GachaType));
    _Label.Name->SetColor(NameColors[_Num % std::size(NameColors)]);
    _Label.Info->SetText(_GachaType == GachaKey::Zodiac ? CSVMgr::GetString("Gacha_Zodiac_Info") : "");
    _Background->SetSprite(Gacha::GetBG(_GachaType));
    _Machine->SetPicture(Gacha::GetTexture(_GachaType));
    // The video button gets no fixed caption here, since SetButtons writes its countdown or its
    // pulls.
    GachaRewardMgr::SetPrice(*_Button.Single, _GachaType, GachaOption::Single);
    GachaRewardMgr::SetPrice(*_Button.Ten, _GachaType, GachaOption::Ten);
    const bool locked = !GachaDraw::IsUnlocked(_GachaType);
    _LockObj->SetActive(locked);
    for (const Ref<Node>& part : _Unlocked)
        part->SetActive(!locked);
    _Machine->SetGrey(locked);
    _Label.Lock->SetText(GachaDraw::GetLockText(_GachaType));
    _LevelBar->Set_GachaEXP(_GachaType);
    Set_BonusItem();
    SetButtons();
}

void GachaItem::Set_BonusItem()
{
    const int level = Gacha::GetLevel(_GachaType);
    // Only the rods' row spells out the rarity of its bonus.
    _BonusItem->SetItem(GachaType::Get_Reward(_GachaType, level), _GachaType == GachaKey::FishingRod);
    // At level 4 a stored value of 3 leaves the bonus open, while 4 marks it as received.
    _BonusItem->GetCell().SetReceived(Gacha::GetReward(_GachaType) >= level);
}

void GachaItem::Update()
{
    SetButtons();
}

void GachaItem::SetButtons()
{
    // The cost of each option, the video's included, is a Resource, so one test serves all three
    // buttons.
    const auto canPay = [this](int option) { return Gacha::GetResource(_GachaType, option).Check(false); };
    _Button.Single->SetAvailable(canPay(GachaOption::Single));
    _Button.Ten->SetAvailable(canPay(GachaOption::Ten));
    _Button.Video->SetAvailable(canPay(GachaOption::Video));
    _BonusItem->GetCell().SetDot(Gacha::GetRewardable(_GachaType));

    const int slot = GachaDraw::GetADKey(_GachaType);
    const int left = Advertise::GetValue(slot);
    const double coolDown = Advertise::GetRemainTime(slot);
    _VideoDot->SetActive(Advertise::GetWatchable(slot));
    // The countdown shows only while a video is left to wait for. With none left out of 3, the
    // caption gives the pulls as usual and the price reads 0/3 in red, even if a cool-down is
    // still running.
    _Button.Video->Caption().SetText(
        coolDown > 0 && left > 0 ? SystemMgr::GetTime(coolDown, CountdownUnits)
                                 : CSVMgr::GetString("Gacha_AD", Gacha::GetGachaCnt(_GachaType, GachaOption::Video)));
    _Button.Video->SetPrice(ResourceMgr::GetTexture("UI", "icon_ad"),
                            fmt::format("{}/{}", left, Advertise::GetMax(slot)));
    _Button.Video->Amount().SetColor(left > 0 ? Palette::White : NoVideosLeft);
}

void GachaItem::Click_Gacha(int option)
{
    PlayClick();
    // The callback takes the key by value and not the row, because the results of a video can
    // arrive after the row has been given another gacha or is gone.
    GachaDraw::Buy(_GachaType, option, [key = _GachaType](const std::vector<Resource>& results) {
        GachaRewardMgr::Instance().Show(key, results);
    });
}

void GachaItem::Click_GachaInfo()
{
    PlayClick();
    GachaPerMgr::Instance().Show(_GachaType, Gacha::GetLevel(_GachaType));
}

void GachaItem::Click_GachaBonus()
{
    PlayClick();
    if (_GachaType != GachaKey::Zodiac)
        return GachaBonusMgr::Instance().Show(_GachaType);
    // An empty result means that nothing was granted, and then no notice appears.
    if (const std::vector<Resource> granted = GachaBonus::ClaimZodiac(); !granted.empty())
        Notice::Reward(granted);
    // Update refreshes the dots but not the level bar, so the bar has to be redrawn here after a
    // claim.
    _LevelBar->Set_GachaEXP(_GachaType);
}

} // namespace wl
