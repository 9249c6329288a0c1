#include "scenes/core/kit/RewardItem.h"

#include "engine/layout/Attributes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/core/RareType.h"
#include "model/equipment/Rarity.h"
#include "model/equipment/Zodiac.h"
#include "scenes/core/dialogs/ToolTipMgr.h"

namespace wl {

WL_ELEMENT(RewardItem);

namespace {

constexpr float KitCellSize = 108;
/// The zodiac grade's box in a cell of the kit's size.
constexpr float KitGradeBoxWidth = 52;
/// How far a row of stars keeps from each side of its cell.
constexpr float StarInset = 6;

/// The reward popup's cell, 104 across, holds a picture of 80 within the template's margins, or of 100 for a zodiac
/// piece, whose emblem has room of its own around it; a zodiac piece in any other cell keeps that proportion.
constexpr float ZodiacPictureShare = 100.f / 104;
/// The picture stands this far from the marks above and below it: the stars, a plate, the amount's foot. Where the
/// marks leave less than this share of the cell, the picture keeps it and reaches as far into each band, so that a
/// mark takes no more than a corner of it.
constexpr float MarkGap = 2;
constexpr float MinPictureShare = 0.52f;
/// Two marks in the foot's corners keep this far apart.
constexpr float CornerGap = 4;

/// How far into its parent a node anchored to the parent's top or foot reaches; nothing while it is hidden.
float ReachFromTop(const Node* node)
{
    if (!node || !node->IsActive())
        return 0;
    const Placement& at = node->GetPlacement();
    return at._Top.value_or(0) + at._Height.value_or(0);
}
float ReachFromFoot(const Node* node)
{
    if (!node || !node->IsActive())
        return 0;
    const Placement& at = node->GetPlacement();
    return at._Bottom.value_or(0) + at._Height.value_or(0);
}

} // namespace

void RewardItem::Load(Attributes& attributes)
{
    attributes.Read("starStep", _StarStep);
}

void RewardItem::Bind(Layout& layout)
{
    _Label.Amount = layout["Amount"];
    _Label.Grade = layout["Grade"];
    _Label.Caption = layout["Caption"];
    _Foot = layout["Foot"];
    _CaptionBand = layout["CaptionBand"];
    _Sprite.Box = layout["."];
    _Sprite.Picture = layout["Picture"];
    _PicturePlacement = _Sprite.Picture->GetNode().GetPlacement();
    _Sprite.GradeBox = layout["GradeBox"];
    _Sprite.Mark = layout["Mark"];
    _Stars = layout.All("Star");
    _Zodiac = layout["Zodiac"];
    _Received = layout["Received"];
    _Locked = layout["Locked"];
    _Dot = layout["Dot"];
    _Selected = layout["Selected"];
    layout.OnClick(".", &RewardItem::OnClick);
}

void RewardItem::SetItem(const Resource& reward, std::string_view amountFormat)
{
    _Resource = reward;
    const std::string amount = reward.GetString(amountFormat);
    _Label.Amount->SetText(amount);
    const DataType type = reward.GetDataType();
    const bool named = amount.empty() && (type == DataType::Skin || type == DataType::FishingRodSkin);
    _CaptionBand->SetActive(named);
    if (named)
        _Label.Caption->SetText(reward.GetName());
    _Sprite.Picture->SetPicture(reward.GetTexture());
    const bool zodiac = reward.GetDataType() == DataType::Zodiac;
    const std::optional<Rarity> rarity = Rarity::Of(reward);
    _Sprite.Box->SetSprite(rarity ? fmt::format("color_box0{}", rarity->_Grade) : "color_box");
    SetStars(rarity ? rarity->_Stars : 0);

    _Zodiac->SetActive(zodiac);
    if (!_Zodiac->IsActive())
        return;
    const int grade = rarity.value()._Grade;
    _Label.Grade->SetText(NameOf(static_cast<RareType>(grade)));
    _Sprite.GradeBox->SetSprite(fmt::format("sub_box_label0{}", grade));
    _Sprite.Mark->SetSprite(fmt::format("equip_type{}{}", ToInt(Zodiac::GetEquipSlot(reward.GetDataKey())), grade));
}

void RewardItem::SetAmount(std::string_view text)
{
    _Label.Amount->SetText(text);
    _CaptionBand->SetActive(false);
    PlacePicture();
}

void RewardItem::KeepClear(const Node* top, const Node* foot)
{
    _TopClear = ReachFromTop(top);
    _FootClear = ReachFromFoot(foot);
    PlacePicture();
}

float RewardItem::CaptionReach() const
{
    // The band is as high as the name's lines, so it is measured, but only for the few things that are named.
    if (!_CaptionBand->IsActive())
        return 0;
    return _CaptionBand->GetPlacement()._Bottom.value_or(0) + _CaptionBand->Size().y;
}

float RewardItem::StarsReach() const
{
    if (_StarCount <= 0 || _Stars.empty())
        return 0;
    const float star = _Stars[0]->GetPlacement()._Height.value_or(0);
    return _Stars[0]->Parent()->GetPlacement()._Top.value_or(0) + star * _StarScale;
}

void RewardItem::PlacePicture()
{
    const bool amount = !_Label.Amount->Text().empty();
    _Foot->SetActive(amount);
    const bool zodiac = _Resource.GetDataType() == DataType::Zodiac;
    const float side = GetNode().Size().x;
    float footMarks = std::max({_FootClear, CaptionReach(), amount ? ReachFromFoot(&*_Foot) : 0.f});
    Placement at = _PicturePlacement;
    if (zodiac) {
        const float margin = side * (1 - ZodiacPictureShare) / 2;
        at = Placement{._Left = margin, ._Right = margin, ._Top = margin, ._Bottom = margin};
        // The grade's box gives way to the slot's mark in a small cell, so that the two never meet.
        const Placement& mark = _Sprite.Mark->GetNode().GetPlacement();
        const float markReach = mark._Right.value_or(0) + mark._Width.value_or(0);
        Node& gradeBox = _Sprite.GradeBox->GetNode();
        Placement box = gradeBox.GetPlacement();
        box._Width = std::min(KitGradeBoxWidth, side - markReach - CornerGap - box._Left.value_or(0));
        gradeBox.SetPlacement(box);
        footMarks = std::max({footMarks, ReachFromFoot(&gradeBox), ReachFromFoot(&_Sprite.Mark->GetNode())});
    }
    const float topMarks = std::max(_TopClear, StarsReach());
    float top = std::max(at._Top.value_or(0), topMarks > 0 ? topMarks + MarkGap : 0.f);
    float bottom = std::max(at._Bottom.value_or(0), footMarks > 0 ? footMarks + MarkGap : 0.f);
    // Short of room, the picture keeps its least size and reaches into the bands above and below alike.
    const float shortBy = side * MinPictureShare - (side - top - bottom);
    if (shortBy > 0) {
        top -= shortBy / 2;
        bottom -= shortBy / 2;
    }
    at._Top = top;
    at._Bottom = bottom;
    _Sprite.Picture->GetNode().SetPlacement(at);
}

void RewardItem::KeepStarsClear(const Node* corner)
{
    _StarsRightClear = 0;
    if (corner && corner->IsActive())
        _StarsRightClear = corner->GetPlacement()._Right.value_or(0) + corner->Size().x;
    SetStars(_StarCount);
}

void RewardItem::SetStars(int count)
{
    _StarCount = count;
    if (_Stars.empty()) {
        PlacePicture();
        return;
    }
    const float width = GetNode().Size().x;
    float step = _StarStep * std::min(1.f, width / KitCellSize), scale = 1;
    // A full row stays within the cell's frame rather than running past its sides, or into a plate in the corner.
    const float row = float(std::max(count - 1, 0)) * step + _Stars[0]->Size().x;
    const float room = width - 2 * StarInset - _StarsRightClear;
    const float middle = -_StarsRightClear / 2;
    if (row > room && row > 0) {
        step *= room / row;
        scale *= room / row;
    }
    for (int i = 0; i < std::ssize(_Stars); ++i) {
        _Stars[i]->SetActive(i < count);
        _Stars[i]->SetScale(scale);
        _Stars[i]->SetPosition({middle + (float(i) - float(count - 1) / 2) * step, 0}); // The row is centred.
    }
    _StarScale = scale;
    PlacePicture();
}

void RewardItem::OnClick()
{
    if (_Resource.GetDataType() != DataType::None)
        ToolTipMgr::ShowAt(GetNode(), _Resource);
}

} // namespace wl
