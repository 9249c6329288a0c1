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
/// How far a row of stars keeps from each side of its cell.
constexpr float StarInset = 6;

/// The reward popup's cell, 104 across, holds a picture of 80 within the template's margins, or of 100 for a zodiac
/// piece, whose emblem has room of its own around it; a zodiac piece in any other cell keeps that proportion.
constexpr float ZodiacPictureShare = 100.f / 104;
/// The picture stands this far above a foot that shows, but keeps the share of the cell's height that the popup's
/// picture has (80 of 104), so that the foot's pill takes a corner of the picture rather than shrinking it.
constexpr float FootGap = 2;
constexpr float MinPictureShare = 80.f / 104;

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
    PlacePicture();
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

void RewardItem::PlacePicture()
{
    const bool amount = !_Label.Amount->Text().empty();
    _Foot->SetActive(amount);
    Node& picture = _Sprite.Picture->GetNode();
    const float side = GetNode().Size().x;
    if (_Resource.GetDataType() == DataType::Zodiac) {
        const float zodiacSide = side * ZodiacPictureShare;
        picture.SetPlacement(Placement{._Width = zodiacSide, ._Height = zodiacSide});
        return;
    }
    Placement at = _PicturePlacement;
    const float top = std::max(at._Top.value_or(0), _TopClear);
    at._Top = top;
    const float foot = std::max({_FootClear, CaptionReach(), amount ? ReachFromFoot(&*_Foot) : 0.f});
    if (foot > 0)
        at._Bottom = std::max(at._Bottom.value_or(0), std::min(foot + FootGap, side * (1 - MinPictureShare) - top));
    picture.SetPlacement(at);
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
    if (_Stars.empty())
        return;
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
}

void RewardItem::OnClick()
{
    if (_Resource.GetDataType() != DataType::None)
        ToolTipMgr::ShowAt(GetNode(), _Resource);
}

} // namespace wl
