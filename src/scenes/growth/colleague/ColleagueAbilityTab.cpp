/*
 * Shows a colleague's ability lines and rolls new ones, for a price or for an advertisement. Both
 * rolls first check that they can be paid, then ask AbilityRoll what would be lost and put a
 * question before the roll if something would. SetScreen draws what depends on the colleague and
 * ends in Update, which redraws the lines, the time left and what is affordable.
 */
#include "scenes/growth/colleague/ColleagueAbilityTab.h"

#include "model/growth/AbilityRoll.h"
#include "model/growth/ColleagueAbility.h"
#include "model/growth/ColleagueType.h"
#include "model/online/Advertise.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/Confirm.h"
#include "scenes/growth/GrowthText.h"
#include "scenes/growth/colleague/AbilityDialogs.h"
#include "scenes/growth/colleague/ColleaguePortrait.h"
#include "scenes/growth/lines/AbilityInfoMgr.h"

namespace wl {

WL_ELEMENT(ColleagueAbilityTab);

namespace {

// Lines count from zero, so 1 is the second.
constexpr int SecondLine = 1;
constexpr int TimeUnits = 3;
constexpr Color NoViewsColor = Color::Hex(0xFF0000);
constexpr const char* LoseTimeQuestion = "UI_colleague_msg_17";
constexpr const char* LoseLineQuestion = "UI_colleague_msg_10";

} // namespace

void ColleagueAbilityTab::Bind(Layout& layout)
{
    _Label = {layout["Time"], layout["Unlock"]};
    _Portrait = layout["Portrait"];
    _Names = layout.All("Line", "Name");
    _Values = layout.All("Line", "Value");
    _Lock = layout["Lock"];
    _Extend = layout["Extend"];
    _Paid = layout["Paid"];
    _Free = layout["Free"];
    // No click sound is passed here because AbilityStep plays its own.
    HoldRepeat::Bind(layout, "Paid", [this] { return AbilityStep(); });
    layout.OnClick("Free", &ColleagueAbilityTab::Click_AbilityAD);
    layout.OnClick("Lock", &ColleagueAbilityTab::Click_UnlockAbility);
    layout.OnClick("Extend", &ColleagueAbilityTab::Click_AbilityExtend);
    layout.OnClick("Info", &ColleagueAbilityTab::Click_AbilityInfo);
}

void ColleagueAbilityTab::SetScreen()
{
    _Portrait->Set(_IDX);
    _Label.Unlock->SetText(CSVMgr::GetString("Transcendence_Level", ColleagueType::GetUnlockAbilitySlot(_IDX)));
    _Lock->SetActive(!AbilityRoll::IsLineOpen(_IDX, SecondLine));
    _Paid->SetPrice(AbilityRoll::GetCost(_IDX));
    Update();
}

void ColleagueAbilityTab::Update()
{
    for (int line = 0; line < ColleagueType::AbilityLines; ++line)
        SetLine(line);
    const bool live = AbilityRoll::IsLive(_IDX);
    _Label.Time->SetText(live ? SystemMgr::GetTime(AbilityRoll::GetTimeLeft(_IDX), TimeUnits) : "-");
    SetLook(*_Extend, ButtonLook::primary, live);

    const Resource ad = AbilityRoll::GetAd(_IDX);
    // The advertisement is expressed as a resource whose key is the slot that holds the views and
    // their maximum.
    const int slot = ad.GetDataKey();
    _Free->SetPrice(ResourceMgr::GetTexture("UI", "icon_ad"),
                    Format("{0}/{1}", Advertise::GetValue(slot), Advertise::GetMax(slot)));
    _Free->Amount().SetColor(ad.Check(false) ? Palette::White : NoViewsColor);
    _Paid->SetAvailable(AbilityRoll::GetCost(_IDX).Check(false));
}

void ColleagueAbilityTab::SetLine(int line)
{
    const auto [stat, value] = ColleagueType::GetAbility(_IDX, line);
    const bool open = AbilityRoll::IsLineOpen(_IDX, line);
    // A closed line stays blank. An open one shows a dash when its time has run out or it has no
    // stat, and its name and value otherwise.
    const bool shown = open && AbilityRoll::IsLive(_IDX) && stat != Stat::None;
    const std::string blank = open ? "-" : "";
    _Names[line]->SetText(shown ? StatName(stat) : blank);
    _Values[line]->SetText(shown ? LineValueText(stat, value, ColleagueAbility::GetIsPowerStat(stat, value)) : blank);
}

// Returns true just when the roll ran at once. When a question is put first it returns false, as
// nothing has been rolled yet and the roll is left to the answer.
bool ColleagueAbilityTab::AbilityStep()
{
    PlayClick();
    if (!AbilityRoll::Check(_IDX, AbilityRoll::GetCost(_IDX)))
        return false;
    // May run long after this call, from a dialog, hence the guard on the tab's lifetime.
    const Action roll = WhileAlive(*this, [this] { Set_Ability(); });
    switch (AbilityRoll::GetLoss(_IDX)) {
    case AbilityRoll::Loss::ExtendedTime: Confirm(LoseTimeQuestion, roll); return false;
    case AbilityRoll::Loss::StrongLine: _Warning.Warn(LoseLineQuestion, roll); return false;
    default: roll(); return true;
    }
}

void ColleagueAbilityTab::Set_Ability()
{
    // Cleared before the roll, so a warning given about the old lines does not carry over to the
    // new ones.
    _Warning.Clear();
    if (!AbilityRoll::RollPaid(_IDX))
        return;
    SetScreen();
}

void ColleagueAbilityTab::Click_AbilityAD()
{
    if (!AbilityRoll::Check(_IDX, AbilityRoll::GetAd(_IDX)))
        return;
    PlayClick();
    // Captures the key by value rather than the tab, so the roll goes to the colleague that was
    // clicked even if the tab shows another by then. Nothing is redrawn here, since Update reads
    // the lines anew.
    const Action roll = [key = _IDX] { AbilityRoll::RollFree(key); };
    switch (AbilityRoll::GetLoss(_IDX)) {
    case AbilityRoll::Loss::ExtendedTime: return Confirm(LoseTimeQuestion, roll);
    case AbilityRoll::Loss::StrongLine: return Confirm(LoseLineQuestion, roll);
    default: return roll();
    }
}

void ColleagueAbilityTab::Click_UnlockAbility()
{
    PlayClick();
    // A line that is not yet free goes to the dialog that sells it; a free one opens directly.
    // Both end in SetScreen, because Update does not touch the lock.
    if (!AbilityRoll::IsSecondLineFree(_IDX))
        return AbilityUnlockMgr::Instance().Show(_IDX, WhileAlive(*this, [this] { SetScreen(); }));
    AbilityRoll::OpenSecondLine(_IDX, WhileAlive(*this, [this] { SetScreen(); }));
}

void ColleagueAbilityTab::Click_AbilityExtend()
{
    PlayClick();
    // Expired lines cannot be extended, which matches the button's look in Update.
    if (AbilityRoll::IsLive(_IDX))
        AbilityExtendMgr::Instance().Show(_IDX);
}

void ColleagueAbilityTab::Click_AbilityInfo()
{
    PlayClick();
    AbilityInfoMgr::Instance().Show(false);
}

} // namespace wl
