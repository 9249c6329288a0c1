/*
 * Draws a rod's extra stat lines, giving each exactly one of three states and marking strong
 * values in colour. Bind() collects the line widgets once, and SetItem() rewrites them from the
 * rod's current data, so it has to be called again after a reroll or a lock change.
 */
#include "scenes/equipment/detail/RodLines.h"

#include "model/equipment/FishingRod.h"
#include "model/equipment/RodModification.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(RodLines);

namespace {

constexpr std::string_view StrongColor = "[FDFF00]";

} // namespace

void RodLines::Bind(Layout& layout)
{
    for (int num = 0; num < FishingRod::MaxAddStatSlot; ++num) {
        const Layout line = layout.In(fmt::format("Line{}", num));
        // The padlock is optional, so SetItem() tests for it before use.
        _Lines.push_back(
            {line["Rolled"], line["Empty"], line["Closed"], line["Name"], line["Value"], line.Optional("Padlock")});
    }
    _StrongKey = layout["StrongKey"];
}

void RodLines::SetItem(int rod)
{
    // The key to the yellow values stands only over lines that have one.
    bool strong = false;
    for (int num = 0; num < std::ssize(_Lines); ++num) {
        const Line& line = _Lines[num];
        const bool open = num < FishingRod::GetAddStatSlot(rod);
        const bool rolled = open && num < FishingRod::GetAddStatCnt(rod);
        line._Closed->SetActive(!open);
        line._Empty->SetActive(open && !rolled);
        line._Rolled->SetActive(rolled);
        // Only a rolled line has a stat to read.
        if (!rolled)
            continue;
        const Stat stat = FishingRod::GetAddStatType(rod, num);
        const bool strongLine = RodModification::IsStrong(rod, num);
        strong = strong || strongLine;
        line._Name->SetKey(NameOf(stat));
        line._Value->SetText(
            SystemMgr::StatString(stat, FishingRod::GetAddStatValue(rod, num), strongLine ? StrongColor : ""));
        if (line._Lock)
            line._Lock->SetSprite(FishingRod::GetLock(rod, num) ? "icon_lock" : "icon_unlocked");
    }
    _StrongKey->SetActive(strong);
}

} // namespace wl
