#include "scenes/equipment/EquipmentCell.h"

#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(EquipmentCell);

void EquipmentCell::Bind(Layout& layout)
{
    _Frame = layout["Frame"];
    _RankBox = layout["RankBox"];
    _Rank = layout["RankBox/Rank"];
    _Equipped = layout["Equipped"];
    _Slider = layout.Optional("Progress");
    _Copies = layout.Optional("Copies");
}

void EquipmentCell::SetItem(const EquipmentEntry& entry)
{
    _Entry = entry;
    _Frame->SetItem(entry.GetResource());
    _Frame->SetAmount(Format("+{0}", entry.GetEnchant()));
    _Rank->SetText(entry.GetGradeName());
    _RankBox->SetSprite(Format("sub_box_label0{0}", entry.GetGrade()));
    if (_Slider)
        SetCopies();
}

void EquipmentCell::SetMarks(bool equipped, bool upgradable)
{
    _Equipped->SetActive(equipped);
    _Frame->SetSelected(equipped);
    _Frame->SetDot(upgradable);
}

void EquipmentCell::Update()
{
    if (_Slider && _Entry && _Entry->GetCopies() != _ShownCopies)
        SetCopies();
}

void EquipmentCell::SetCopies()
{
    const int needed = GetEntry().GetPromotionValue();
    _ShownCopies = GetEntry().GetCopies();
    _Copies->SetText(Format("{0}/{1}", _ShownCopies, needed));
    _Slider->SetValue(double(_ShownCopies) / needed);
    _Slider->SetBarColor(_ShownCopies >= needed ? Palette::Buy : Palette::Secondary);
}

} // namespace wl
