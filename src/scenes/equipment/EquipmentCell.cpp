#include "scenes/equipment/EquipmentCell.h"

#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(EquipmentCell);

namespace {

/// On the foot's corner the tick stands inside the band, as high as the level's plate at its other end, so that it
/// keeps off the drawing above and the copies bar below the frame.
constexpr float FootTickBottom = 4;
constexpr float FootTickLeft = 5;

} // namespace

void EquipmentCell::Bind(Layout& layout)
{
    _Frame = layout["Frame"];
    _RankBox = layout["RankBox"];
    _TopRank = layout["TopRank"];
    _TopRankBox = layout["TopRankBox"];
    _Equipped = layout["Equipped"];
    _EquippedPlacement = _Equipped->GetPlacement();
    _Slider = layout.Optional("Progress");
    _Copies = layout.Optional("Copies");
    _Ready = layout.Optional("Ready");
}

const EquipmentEntry& EquipmentCell::GetEntry() const
{
    if (!_Entry)
        throw Error("{} shows nothing yet", GetNode().Path());
    return *_Entry;
}

void EquipmentCell::SetItem(const EquipmentEntry& entry)
{
    _Entry = entry;
    _Frame->SetItem(entry.GetResource());
    _Frame->SetAmount(Format("+{0}", entry.GetEnchant()));
    // A guardian's rank is too long to share a line with the level, and it has no stars at the top.
    const bool onTop = entry.GetResource().GetDataType() == DataType::Guardian;
    _RankBox->SetActive(!onTop);
    _TopRank->SetActive(onTop);
    Sprite& plate = onTop ? *_TopRankBox : *_RankBox;
    plate.GetNode().Get<Label>().SetText(entry.GetGradeName());
    plate.SetSprite(Format("sub_box_label0{0}", entry.GetGrade()));
    // The picture stands below a plate at the top, as it stands above the foot.
    _Frame->KeepClear(&*_TopRank, nullptr);
    if (_Slider)
        SetCopies();
}

void EquipmentCell::SetMarks(bool equipped, bool upgradable)
{
    // The tick takes the top corner unless the rank stands there: then the foot's, which a guardian leaves free, and
    // inside the tile, so that it does not stray into the gap towards the tile beside it. There it is as high as the
    // foot's grade plate that it stands in place of, whatever the height of the rank's plate at the top.
    Placement placement = _EquippedPlacement;
    if (_TopRank->IsActive()) {
        placement._Top.reset();
        placement._Bottom = FootTickBottom;
        placement._Left = FootTickLeft;
        placement._Width = placement._Height = _RankBox->GetNode().GetPlacement()._Height;
    }
    _Equipped->SetPlacement(placement);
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
    // A count past the bar's end reads as a fault unless the bar says what it is good for: a merge now. The best
    // piece of its kind merges into nothing, so its bar never looks ready.
    const bool ready = _ShownCopies >= needed && GetEntry().GetPromoted();
    _Slider->SetBarColor(ready ? Palette::Buy : Palette::Secondary);
    if (_Ready)
        _Ready->SetActive(ready);
}

} // namespace wl
