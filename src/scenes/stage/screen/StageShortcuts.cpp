/*
 * Keeps the buttons around the stage in step with the game and opens what they stand for. Two
 * rhythms drive it: each update fits the side buttons to the open menu, while the badges, which
 * ask many parts of the model, are redrawn when their pulse is due. `CatchUp` does both without
 * asking the pulse. Whether a button is offered is set by its active flag and whether a menu
 * covers it by its alpha, so the two do not overwrite each other.
 */
#include "scenes/stage/screen/StageShortcuts.h"

#include "model/core/CounterFacts.h"
#include "model/core/HotTime.h"
#include "model/core/Player.h"
#include "model/meta/SpecialAttendance.h"
#include "model/online/AttributionMgr.h"
#include "model/shop/PassMission.h"
#include "model/shop/TimePackage.h"
#include "model/stage/Badges.h"
#include "model/stage/StageProgress.h"
#include "scenes/core/Kit.h"
#include "scenes/meta/attendance/AttendanceMgr.h"
#include "scenes/shop/offers/PassMgr.h"
#include "scenes/shop/offers/PayBuffMgr.h"
#include "scenes/shop/offers/TimePackageMgr.h"
#include "scenes/stage/bars/TopMgr.h"
#include "scenes/stage/buffs/BuffMgr.h"
#include "scenes/stage/lists/StageListMgr.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

WL_ELEMENT(StageShortcuts);

void StageShortcuts::Bind(Layout& layout)
{
    _Label = {layout["PackageCount"], layout["TimePackage/Caption"], layout["HotTimeText"]};
    _Dot = {layout["WorldMap/Dot"], layout["Buff/Dot"], layout["Pass/Dot"]};
    // Filled by position, so the order here must follow the members of `_Obj`.
    _Obj = {layout["ChapterClear"], layout["ChapterClearPointer"], layout["TimePackage"], layout["SpecialAttendance"],
            layout["HotTime"],      layout["HotTimeBubble"]};
    // These buttons give way to an open menu in `DrawSides`; one left out of the list stays
    // visible under it.
    for (const char* name : {"WorldMap", "Buff", "PayBuff", "Pass", "SpecialAttendance", "TimePackage"})
        _Sides.emplace_back(layout[name].As<Node>());
    layout.OnClick("WorldMap", &StageShortcuts::Click_WorldMap);
    layout.OnClick("Buff", &StageShortcuts::Click_Buff);
    layout.OnClick("PayBuff", &StageShortcuts::Click_PayBuff);
    layout.OnClick("Pass", &StageShortcuts::Click_Pass);
    layout.OnClick("TimePackage", &StageShortcuts::Click_TimePackage);
    layout.OnClick("SpecialAttendance", &StageShortcuts::Click_SpecialAttendance);
    layout.OnClick("HotTime", &StageShortcuts::Click_HotTime);
    layout.OnClick("HotTimeBubble", &StageShortcuts::Click_HotTime);
}

void StageShortcuts::SetScreen()
{
    // Set here and not with the badges, so a change in the attendance shows at the next
    // `SetScreen`.
    _Obj.SpecialAttendance->SetActive(!SpecialAttendance::IsFinished());
}

void StageShortcuts::Update()
{
    DrawSides();
    if (_Badges.IsDue())
        DrawBadges();
}

void StageShortcuts::CatchUp()
{
    DrawSides();
    DrawBadges();
}

void StageShortcuts::DrawSides()
{
    // A button that the open menu covers in part hides whole, rather than showing a caption under the panel.
    const TopMgr* top = TopMgr::Find();
    // The top bar may not exist, and it may have no menu open; in both cases `menu` is null and
    // the side buttons are shown in full.
    const Node* menu = top ? top->OpenMenu() : nullptr;
    for (const Ref<Node>& side : _Sides)
        side->SetAlpha(menu && menu->WorldBounds().Overlaps(side->WorldBounds()) ? 0.0f : 1.0f);
}

void StageShortcuts::DrawBadges()
{
    const bool chapterClear = StageProgress::IsChapterClear();
    _Obj.ChapterClear->SetActive(chapterClear);
    // The pointer leads to the stage list, so it goes while that list is open, although the
    // chapter-clear mark stays.
    _Obj.ChapterClearPointer->SetActive(chapterClear && !StageListMgr::Instance().isActive());
    _Obj.HotTime->SetActive(HotTime::CheckHotTime());
    _Dot.WorldMap->SetActive(Badges::WorldMap());
    _Dot.Buff->SetActive(Badges::AdBuff());
    _Dot.Pass->SetActive(PassMission::GetRewardable());
    DrawTimePackage();
}

void StageShortcuts::DrawTimePackage()
{
    const int offers = TimePackage::GetAvailableCnt();
    _Obj.TimePackage->SetActive(offers > 0);
    // With no offers the button is hidden, so its count and time keep their old texts until an
    // offer returns.
    if (offers == 0)
        return;
    _Label.PackageCount->SetText(ToText(offers));
    _Label.PackageTime->SetText(TimePackage::GetAvailableTime());
}

void StageShortcuts::Click_WorldMap()
{
    PlayClick();
    StageUIMgr::Instance().SetGameState(GameState::WorldMap);
}

void StageShortcuts::Click_Buff()
{
    PlayClick();
    BuffMgr::Instance().Show();
}

void StageShortcuts::Click_PayBuff()
{
    PlayClick();
    PayBuffMgr::Instance().Show();
}

void StageShortcuts::Click_Pass()
{
    PlayClick();
    // Reported before the window opens, so the event counts taps on the button and not other ways
    // into the window.
    AttributionMgr::Event(AttributionToken::PassButton);
    PassMgr::Instance().Show();
}

void StageShortcuts::Click_TimePackage()
{
    PlayClick();
    AttributionMgr::Event(AttributionToken::TimePackageButton);
    TimePackageMgr::Instance().Show(0);
}

void StageShortcuts::Click_SpecialAttendance()
{
    PlayClick();
    // The quest jump calls this method too, so arriving from a quest also plays the click and
    // reports one attendance check.
    CounterFacts::Report(Stat::Attendence_Check, 1);
    SpecialAttendanceMgr::Instance().Show();
}

void StageShortcuts::Click_HotTime()
{
    PlayClick();
    // The button and the bubble share this handler: a tap on either opens a closed bubble or
    // closes an open one. The text is fetched at the tap, before the bubble appears, and is not
    // refreshed while it stays open.
    _Label.HotTime->SetText(HotTime::GetDesc());
    _Obj.HotTimeBubble->SetActive(!_Obj.HotTimeBubble->IsActive());
}

} // namespace wl
