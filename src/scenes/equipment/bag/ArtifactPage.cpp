/*
 * Adds the preset strip, the slots and the summed stats to the shared equipment page. A change of
 * preset or slot made here goes through the same steps: write it to `Player`, have the stats
 * summed there, then redraw the slots and lines from the result. The page keeps no copy of the
 * presets.
 */
#include "scenes/equipment/bag/ArtifactPage.h"

#include "model/core/Player.h"
#include "model/equipment/Artifact.h"
#include "model/online/Advertise.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/EquipmentCell.h"

namespace wl {

WL_ELEMENT(ArtifactPage);

ArtifactPage::ArtifactPage()
    : EquipmentPage({DataType::Artifact, Artifact::GetData, Artifact::GetUpgradable, Advertise::ArtifactDraw})
{
}

void ArtifactPage::Bind(Layout& layout)
{
    EquipmentPage::Bind(layout);
    _Presets = layout["Presets"];
    _Presets->_OnTab = [this](int preset) { Click_Slot(preset); };
    _Slots = layout.All("Slot");
    _TweenArtifact = layout.All("Slot", "Cell/Pop");
    _StatLines = layout.All("Stat");
    _StatNames = layout.All("Stat", "Name");
    _StatValues = layout.All("Stat", "Value");
    _NoStats = layout["NoStats"];
    // Slot 0 gets handlers on `Slot0` and `Slot0/Cell/Frame`, both leading to the same click.
    // `slot` is captured by value, as the loop variable is gone by the time a tap comes.
    for (int slot = 0; slot < Player::ArtifactSlotCnt; ++slot)
        for (const char* part : {"", "/Cell/Frame"})
            layout.OnClick(fmt::format("Slot{}{}", slot, part), [this, slot] { Click_ArtifactSlot(slot); });
}

void ArtifactPage::Redraw(bool full)
{
    EquipmentPage::Redraw(full);
    SlotSelect(Player::GetArtifactTab());
}

void ArtifactPage::EquipArtifact(int slot)
{
    _TweenArtifact.at(slot)->Restart();
}

void ArtifactPage::SlotSelect(int preset)
{
    Player::SetArtifactTab(preset, true);
    // Must follow the switch of preset and precede `SetSlotArtifact`, whose stat lines read the
    // sums.
    Player::SetArtifactStat();
    _Presets->Select(preset);
    SetSlotArtifact(preset);
}

void ArtifactPage::SetSlotArtifact(int preset)
{
    for (int slot = 0; slot < Player::ArtifactSlotCnt; ++slot) {
        const int artifact = Player::GetArtifactSlot(preset, slot);
        _Slots.at(slot)->SetActive(artifact > 0);
        if (artifact > 0)
            _Slots[slot]->SetItem({DataType::Artifact, artifact});
    }
    SetStatLines();
}

void ArtifactPage::SetStatLines()
{
    const int count = Player::GetArtifactStatCnt();
    _NoStats->SetActive(count == 0);
    // Runs over the layout's lines, not the stats: with 2 stats the first two lines are filled and
    // the rest hidden.
    for (int line = 0; line < std::ssize(_StatLines); ++line) {
        _StatLines[line]->SetActive(line < count);
        if (line >= count)
            continue;
        const Stat stat = Player::GetArtifactStatType(line);
        _StatNames[line]->SetKey(NameOf(stat));
        _StatValues[line]->SetText(SystemMgr::StatString(stat, Player::GetArtifactStatValue(stat)));
    }
}

void ArtifactPage::Click_Slot(int preset)
{
    PlayClick();
    SlotSelect(preset);
}

void ArtifactPage::Click_ArtifactSlot(int slot)
{
    PlayClick();
    const int preset = Player::GetArtifactTab();
    // Zero empties the slot, so a tap on a filled slot takes its artifact off.
    Player::SetArtifactSlot(preset, slot, 0);
    Player::SetArtifactStat();
    SetSlotArtifact(preset);
}

} // namespace wl
