/*
 * Fills a card with an entry's picture, name, grade colour and two bonus lines, and serves two
 * popups that put such a card on their own node. Both popups build an entry from a type and a key,
 * fill the card and only then open.
 */
#include "scenes/equipment/detail/EquipmentCard.h"

#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(EquipmentCard);
WL_ELEMENT(FishingRodInfoMgr);
WL_ELEMENT(ArtifactInfoMgr);

void EquipmentCard::BonusLine::Bind(const Layout& layout)
{
    _Name = layout["Name"];
    _Now = layout["Now"];
    _Next = layout["Next"];
    _Arrow = layout["Arrow"];
}

void EquipmentCard::BonusLine::Set(const EquipmentEntry::Bonus& bonus, bool canRise) const
{
    _Name->SetKey(bonus._NameKey);
    _Now->SetText(SystemMgr::StatString(bonus._Stat, bonus._Now));
    _Next->SetText(SystemMgr::StatString(bonus._Stat, bonus._Next));
    // At the highest enchant the next value is still written, but it is hidden together with its
    // arrow, leaving the current value alone.
    _Next->SetActive(canRise);
    _Arrow->SetActive(canRise);
}

void EquipmentCard::Bind(Layout& layout)
{
    _Cell = layout["Cell"];
    _Name = layout["Name"];
    _Shine = layout["Shine"];
    _Equip.Bind(layout.In("EquipValue"));
    _Take.Bind(layout.In("TakeValue"));
}

void EquipmentCard::SetItem(const EquipmentEntry& entry)
{
    _Cell->SetItem(entry);
    // The level is written even at zero, as in "Name +0".
    _Name->SetText(Format("{0} +{1}", entry.GetName(), entry.GetEnchant()));
    _Shine->SetColor(Palette::Grade(entry.GetGrade()));
    _Equip.Set(entry.GetEquipBonus(), !entry.IsMaxEnchant());
    _Take.Set(entry.GetTakeBonus(), !entry.IsMaxEnchant());
}

void FishingRodInfoMgr::Show(DataType itemType, int itemKey)
{
    GetNode().Get<EquipmentCard>().SetItem({itemType, itemKey});
    Open();
}

void ArtifactInfoMgr::Show(int artifact)
{
    GetNode().Get<EquipmentCard>().SetItem({DataType::Artifact, artifact});
    Open();
}

} // namespace wl
