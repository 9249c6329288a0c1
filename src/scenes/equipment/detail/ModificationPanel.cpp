/*
 * Shows which extra stats a rod can roll and within what range, and rerolls its lines for a price.
 * Locking and rerolling both end in SetLines(), which reads price and lines again. A press that
 * would risk a strong line passes through two warnings, kept in order by _Check.
 */
#include "scenes/equipment/detail/ModificationPanel.h"

#include "model/equipment/FishingRod.h"
#include "model/equipment/RodModification.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/detail/RodLines.h"

namespace wl {

WL_ELEMENT(ModificationPanel);

namespace {

constexpr std::string_view UnavailableColor = "[FF0000]";

std::string RangeText(int rod, Stat stat)
{
    // Every stat but acc and pen is shown as a percentage.
    const bool isPercent = stat != Stat::acc && stat != Stat::pen;
    return FormatShown(isPercent ? "{0}% ~ {1}%" : "{0} ~ {1}", FishingRod::GetAddStat(rod, stat, FishingRod::Lowest),
                       FishingRod::GetAddStat(rod, stat, FishingRod::Highest));
}

} // namespace

void ModificationPanel::Bind(Layout& layout)
{
    _CandidateNames = layout.All("Candidate", "Name");
    _CandidateRanges = layout.All("Candidate", "Value");
    _Lines = layout["Lines"];
    _NoSlots = layout["NoSlots"];
    _Reroll = layout["Reroll"];
    HoldRepeat::Bind(layout, "Reroll", [this] { return StepModification(); });
    for (int num = 0; num < FishingRod::MaxAddStatSlot; ++num)
        layout.OnClick(fmt::format("Lines/Line{}/Lock", num), [this, num] { Click_Lock(num); });
}

void ModificationPanel::Update()
{
    // value() throws on an empty cost, so a rod must have been shown before this gets as far as
    // the price.
    _Reroll->SetAvailable(RodModification::HasOpenSlot(_Entry.GetKey()) && _Cost.value().Check(false));
}

void ModificationPanel::SetScreen()
{
    SetCandidates();
    SetLines();
}

void ModificationPanel::SetCandidates()
{
    const int rod = _Entry.GetKey();
    const bool hasSlots = FishingRod::GetAddStatSlot(rod) > 0;
    _NoSlots->SetActive(!hasSlots);
    for (size_t i = 0; i < FishingRod::_AddStatType.size(); ++i) {
        const Stat stat = FishingRod::_AddStatType[i];
        // A rod without slots still lists the stat names, but in red and without ranges.
        _CandidateNames.at(i)->SetText(std::string(hasSlots ? "" : UnavailableColor) + CSVMgr::GetString(NameOf(stat)));
        _CandidateRanges.at(i)->SetText(hasSlots ? RangeText(rod, stat) : "");
    }
}

void ModificationPanel::SetLines()
{
    _Cost = RodModification::GetCost(_Entry.GetKey());
    _Reroll->SetPrice(*_Cost);
    _Lines->SetItem(_Entry.GetKey());
}

bool ModificationPanel::StepModification()
{
    PlayClick();
    if (!RodModification::Check(_Entry.GetKey()))
        return false;
    // Without a strong line at risk the reroll goes ahead and a held button repeats.
    if (!RodModification::RisksStrongLine(_Entry.GetKey())) {
        Modification();
        return true;
    }
    // exchange() returns the old flag and sets it. The first press finds false and shows the
    // toast, the second finds true and opens the dialog. Cancelling leaves the flag set, so the
    // press after that asks again at once.
    if (std::exchange(_Check, true))
        Notice::TwoButton({}, WhileAlive(*this, [this] { Modification(); }), "Guidance", "UI_inventory_msg_04",
                          "cancel", "Accept");
    else
        Notice::ToastKey("UI_Ability_msg_01");
    // Ends the hold, so that a button kept down cannot run on through the warnings.
    return false;
}

void ModificationPanel::Modification()
{
    // Cleared with each reroll, so the next strong line is again announced by the toast first.
    _Check = false;
    RodModification::Reroll(_Entry.GetKey(), WhileAlive(*this, [this] { SetLines(); }));
}

void ModificationPanel::Click_Lock(int num)
{
    PlayClick();
    FishingRod::SetLock(_Entry.GetKey(), num);
    SetLines();
}

} // namespace wl
