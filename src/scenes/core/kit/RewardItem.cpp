#include "scenes/core/kit/RewardItem.h"

#include "engine/layout/Attributes.h"
#include "engine/layout/Layout.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"
#include "engine/render/PicturePack.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/core/RareType.h"
#include "model/equipment/Rarity.h"
#include "model/equipment/Zodiac.h"
#include "model/stage/Skill.h"
#include "scenes/core/dialogs/ToolTipMgr.h"

#include <map>

namespace wl {

WL_ELEMENT(RewardItem);

namespace {

constexpr float KitCellSize = 108;
/// The zodiac grade's box in a cell of the kit's size.
constexpr float KitGradeBoxWidth = 52;
/// How far a row of stars keeps from each side of its cell, how much larger than in a cell of the kit's size they may
/// be drawn in a larger one, and how much smaller in a smaller one, whose drawing needs the room more.
constexpr float StarInset = 9;
constexpr float MaxStarGrowth = 1.3f;
constexpr float MinStarShrink = 0.82f;
/// Between a row of stars and a received tick under it.
constexpr float ReceivedBadgeGap = 2;

/// The reward popup's cell, 104 across, holds a picture of 80, or of 100 for a zodiac piece, whose emblem has room of
/// its own around it; any other cell keeps that proportion while it shows no marks.
constexpr float PictureShare = 80.f / 104;
constexpr float ZodiacPictureShare = 100.f / 104;
/// A band reaches this far past the tallest mark that it holds, and the picture keeps this far from a band.
constexpr float BandPad = 2;
constexpr float MarkGap = 2;
/// A screen's plate across the top is a solid pill, which a horn or a crest just under it seems to touch: the picture
/// keeps further from it than from a row of stars.
constexpr float PlateGap = 6;
/// How much of its square a drawing's figure fills, by kind, so that its clear margin may run under a band while the
/// figure stands between the bands: a zodiac emblem fills nearly all of its own. A guardian's glow runs wide, but its
/// ears, horns and crest reach as near the edge as any other figure's.
struct FigureOfKind {
    DataType _Type;
    float _Share;
};
constexpr float FigureShare = 0.9f;
constexpr float MinFigure = 0.25f;
constexpr std::array FigureShares{FigureOfKind{DataType::Zodiac, 0.96f}};

float FigureShareOf(DataType type)
{
    const auto* kind = std::ranges::find(FigureShares, type, &FigureOfKind::_Type);
    return kind == FigureShares.end() ? FigureShare : kind->_Share;
}
/// A guardian stands in a soft glow that fills its square: its figure is read from its solid pixels, so that between
/// bands the spirit itself, not its glow, fills the room.
constexpr std::array FiguresReadFromInk{DataType::Guardian};
/// In a small cell the foot band is drawn lighter, so that it stays a strip of the frame rather than a weight across
/// the drawing; the first size that a cell is under gives its weight.
struct BandOfSize {
    float _Below;
    float _Alpha;
};
constexpr std::array FootBandWeights{BandOfSize{90, 0.6f}};

float FootBandAlpha(float cellSize)
{
    const auto* weight =
        std::ranges::find_if(FootBandWeights, [&](const BandOfSize& band) { return cellSize < band._Below; });
    return weight == FootBandWeights.end() ? 1.f : weight->_Alpha;
}
/// Between bands a picture stays inside the frame, whose border is about this thick.
constexpr float FrameInset = 6;
/// A rod is drawn from its square's lower left to its upper right at this angle. Its figure, with the reel and the
/// charm that hangs below the shaft, is a strip along that line, as long as the square's side by this share and as
/// broad by that one, whose middle lies towards the charm by the last; turned flatter, it grows in a low room.
constexpr float RodAngle = 48.7f;
constexpr float RodLength = 1.04f, RodBreadth = 0.82f, RodSag = 0.09f;
constexpr int RodTurnSteps = 12;
/// From the second grade on, a rod stands in its grade's ornament, a ring round the middle of its square that turning
/// would not make lower; by grade, how far from its square's top and foot the ornament reaches: a rim, the laurels
/// below it, then a halo above and rays all round.
struct OrnamentOfGrade {
    int _Grade;
    float _Top, _Foot;
};
constexpr std::array RodOrnaments{OrnamentOfGrade{1, 0.05f, 0.95f}, OrnamentOfGrade{3, 0.05f, 0.97f},
                                  OrnamentOfGrade{4, 0.f, 0.97f}, OrnamentOfGrade{5, 0.f, 1.f}};

/// The last ornament whose grade the rod has reached; none for the first grade.
const OrnamentOfGrade* RodOrnament(int grade)
{
    const OrnamentOfGrade* reached = nullptr;
    for (const OrnamentOfGrade& ornament : RodOrnaments)
        if (grade >= ornament._Grade)
            reached = &ornament;
    return reached;
}
constexpr float RodNearLargest = 0.97f;
/// In a small cell the ornament would leave the rod too small to tell apart: the rod is fitted by a narrower span, so
/// that the ornament's faint rim passes under the bands.
constexpr float SmallRodCell = 100, SmallRodOrnamentInset = 0.08f;

/// A drawing's figure as points of its inked pixels, from its square's middle, up, in fractions of the side; read once
/// a drawing, on a grid fine enough for a figure's outline in a small cell. Empty where the pixels are not at hand.
constexpr int FigureGrid = 64;
/// A solid figure stands out from a glow round it, which is never quite opaque, by its pixels that are.
constexpr std::uint8_t InkedAlpha = 96, SolidAlpha = 250;
const std::vector<Vec2>& FigurePoints(const Picture* picture, std::uint8_t alpha = InkedAlpha)
{
    static std::map<std::pair<const Picture*, std::uint8_t>, std::vector<Vec2>> read;
    auto [at, fresh] = read.try_emplace({picture, alpha});
    if (!fresh || !picture || picture->_Kind != Picture::Kind::Packed || !picture->_Pack)
        return at->second;
    // The pixels are those of the inked part alone.
    const Image image = picture->_Pack->ReadPixels(*picture);
    const Rect& inked = picture->_Inked;
    const int step = std::max(1, std::max(image._Width, image._Height) / FigureGrid);
    for (int y = 0; y < image._Height; y += step)
        for (int x = 0; x < image._Width; x += step)
            if (image._Pixels[std::size_t(y) * std::size_t(image._Width) + std::size_t(x)].a >= alpha)
                at->second.emplace_back(inked._Min.x + inked.Size().x * (float(x) + 0.5f) / float(image._Width) - 0.5f,
                                        inked._Max.y - inked.Size().y * (float(y) + 0.5f) / float(image._Height) -
                                            0.5f);
    return at->second;
}

/// How far from its square's top and foot a figure's points reach, a grid step beyond its outer points, which stand
/// up to a step inside its outline; none where the pixels are not at hand.
std::optional<std::pair<float, float>> InkedSpan(const std::vector<Vec2>& points)
{
    if (points.empty())
        return std::nullopt;
    const auto [low, high] = std::ranges::minmax(points | std::views::transform([](Vec2 point) { return point.y; }));
    const float pad = 1.f / FigureGrid;
    return std::pair{std::max(0.f, 0.5f - high - pad), std::min(1.f, 0.5f - low + pad)};
}

/// The box round a figure turned by an angle, counterclockwise: its size and its middle, from the square's middle, up,
/// in fractions of the side.
struct TurnedBox {
    Vec2 _Size, _Middle;
};
TurnedBox TurnedFigure(const std::vector<Vec2>& points, float degrees)
{
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec2 point : points) {
        const Vec2 turned(point.x * c - point.y * s, point.x * s + point.y * c);
        low = {std::min(low.x, turned.x), std::min(low.y, turned.y)};
        high = {std::max(high.x, turned.x), std::max(high.y, turned.y)};
    }
    return {high - low, (high + low) / 2.f};
}
/// The grade's plate and a level at the band's other end keep this far apart.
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
    return at._Bottom.value_or(0) + (at._Height ? *at._Height : node->Size().y);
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
    _Crown = layout["Crown"];
    _Band = layout["Band"];
    _CaptionBand = layout["CaptionBand"];
    _Sprite.Box = layout["."];
    _Sprite.Picture = layout["Picture"];
    _Sprite.GradeBox = layout["GradeBox"];
    _GradeBoxHeight = _Sprite.GradeBox->GetNode().GetPlacement()._Height.value_or(0);
    _Sprite.Mark = layout["Mark"];
    _Stars = layout.All("Star");
    _Zodiac = layout["Zodiac"];
    _Corner = layout["Corner"];
    _Received = layout["Received"];
    _ReceivedBadge = layout["ReceivedBadge"];
    _ReceivedBadgeTop = _ReceivedBadge->GetPlacement()._Top.value_or(0);
    _ReceivedBadgeLeft = _ReceivedBadge->GetPlacement()._Left.value_or(0);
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
    // A skill's picture is a tile of its own: in a cell, whose frame is its tile, its figure stands alone.
    _Sprite.Picture->SetPicture(type == DataType::CatSkill ? Skill::GetShape(reward.GetDataKey())
                                                           : reward.GetTexture());
    const bool zodiac = reward.GetDataType() == DataType::Zodiac;
    const std::optional<Rarity> rarity = Rarity::Of(reward);
    _Sprite.Box->SetSprite(rarity ? fmt::format("color_box0{}", rarity->_Grade) : "color_box");
    // The corner's slot badge first: the stars keep clear of it.
    _Zodiac->SetActive(zodiac);
    _Corner->SetActive(zodiac);
    SetStars(rarity ? rarity->_Stars : 0);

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
    // A plate at the band's right end, where a level stands, narrows the grade's plate at its left.
    _FootRightClear = 0;
    if (_FootClear > 0 && foot->GetPlacement()._Right)
        _FootRightClear = *foot->GetPlacement()._Right + foot->Size().x;
    PlacePicture();
}

float RewardItem::CaptionReach() const
{
    // The band is as high as the name's lines, so it is measured, but only for the few things that are named.
    if (!_CaptionBand->IsActive())
        return 0;
    return _CaptionBand->GetPlacement()._Bottom.value_or(0) + _CaptionBand->Size().y;
}

void RewardItem::SetReceived(bool received)
{
    _Received->SetActive(received);
    // Under a row of stars it would stand on the drawing; so while the foot's right end holds nothing it stands there,
    // at the band's own scale, and otherwise below the stars.
    const bool stars = StarsReach() > 0;
    const bool footFree = _Label.Amount->Text().empty() && _FootRightClear <= 0 && !_CaptionBand->IsActive();
    Placement at = _ReceivedBadge->GetPlacement();
    at._Left = _ReceivedBadgeLeft;
    at._Top = std::max(_ReceivedBadgeTop, StarsReach() + ReceivedBadgeGap);
    at._Right = at._Bottom = std::nullopt;
    float scale = 1;
    if (stars && footFree) {
        at._Right = at._Bottom = _ReceivedBadgeLeft;
        at._Left = at._Top = std::nullopt;
        scale = std::min(1.f, GetNode().Size().x / KitCellSize);
    }
    _ReceivedBadge->SetPlacement(at);
    _ReceivedBadge->SetScale(scale);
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
    const Vec2 size = GetNode().Size();
    float footMarks = std::max(_FootClear, amount ? ReachFromFoot(&*_Foot) : 0.f);
    if (zodiac) {
        Node& gradeBox = _Sprite.GradeBox->GetNode();
        Placement box = gradeBox.GetPlacement();
        const float left = box._Left.value_or(0);
        const float right = std::max(amount ? 0.f : _FootRightClear, left);
        // In a smaller cell it keeps its proportion, so that the band stays a strip of the frame.
        const float shrink = std::min(1.f, size.x / KitCellSize);
        box._Width = std::min(KitGradeBoxWidth * shrink, size.x - left - right - CornerGap);
        box._Height = _GradeBoxHeight * shrink;
        gradeBox.SetPlacement(box);
        footMarks = std::max(footMarks, ReachFromFoot(&gradeBox));
        // The slot's disc on the corner keeps its proportion in a smaller cell, so as to stay clear of the next one's.
        _Sprite.Mark->GetNode().Parent()->SetScale(shrink);
    }
    const float topMarks = std::max(_TopClear, StarsReach());
    // An outfit's name has a band of its own.
    const float captionMarks = CaptionReach();
    auto showBand = [](Node& band, float reach) {
        band.SetActive(reach > 0);
        if (reach <= 0)
            return;
        Placement at = band.GetPlacement();
        at._Height = reach + BandPad - at._Top.value_or(at._Bottom.value_or(0));
        band.SetPlacement(at);
    };
    showBand(*_Crown, topMarks);
    showBand(*_Band, captionMarks > 0 ? 0 : footMarks);
    _Band->SetAlpha(FootBandAlpha(std::min(size.x, size.y)));
    footMarks = std::max(footMarks, captionMarks);

    // The picture keeps its share of the cell across, centred. With no marks it is as high; between bands it is
    // centred in the room they leave, and as high as lets its figure fill that room, and it is drawn within its box.
    const float share = zodiac ? ZodiacPictureShare : PictureShare;
    float margin = size.x * (1 - share) / 2;
    float picture = std::min(size.x, size.y) * share;
    float top = (size.y - picture) / 2;
    if (topMarks > 0 || footMarks > 0) {
        // A side without a band keeps the picture inside the frame; the margin of its drawing runs under a band.
        const float topGap = _TopClear > StarsReach() ? PlateGap : MarkGap;
        const float roomTop = topMarks > 0 ? topMarks + BandPad + topGap : FrameInset;
        const float roomBottom = footMarks > 0 ? footMarks + BandPad + MarkGap : FrameInset;
        const float room = size.y - roomTop - roomBottom;
        // The figure's part of its square, top to foot: what of it is inked, within the share that its kind's figure
        // takes, so that a glow or a ring round it may run under a band while a gem with a spark above it, drawn low
        // in its square, is kept whole above the foot band.
        const float half = FigureShareOf(_Resource.GetDataType()) / 2;
        const Picture* art = _Sprite.Picture->GetPicture();
        const Rect inked = art ? art->_Inked : Rect{{0, 0}, {1, 1}};
        float figureTop = std::max(1 - inked._Max.y, 0.5f - half);
        float figureFoot = std::min(1 - inked._Min.y, 0.5f + half);
        const bool rod = _Resource.GetDataType() == DataType::FishingRod;
        const OrnamentOfGrade* ornament = rod ? RodOrnament(Rarity::GradeOf(_Resource)) : nullptr;
        if (ornament) {
            const float inset = std::min(size.x, size.y) < SmallRodCell ? SmallRodOrnamentInset : 0.f;
            figureTop = ornament->_Top + inset;
            figureFoot = ornament->_Foot - inset;
        }
        if (std::ranges::find(FiguresReadFromInk, _Resource.GetDataType()) != FiguresReadFromInk.end())
            if (const auto span = InkedSpan(FigurePoints(art, SolidAlpha))) {
                figureTop = std::max(figureTop, span->first);
                figureFoot = std::min(figureFoot, span->second);
            }
        picture = std::min({picture, room / std::max(figureFoot - figureTop, MinFigure), size.y - 2 * FrameInset});
        top = roomTop + room / 2 - picture * (figureTop + figureFoot) / 2;
        // A side without a band keeps the picture inside the frame, and its figure then keeps to the other band.
        if (topMarks <= 0 && top < FrameInset) {
            top = FrameInset;
            picture = std::min(picture, (size.y - roomBottom - top) / figureFoot);
        }
        if (footMarks <= 0 && top + picture > size.y - FrameInset) {
            picture = std::min(picture, (size.y - FrameInset - roomTop) / (1 - figureTop));
            top = size.y - FrameInset - picture;
        }
        if (rod && !ornament && room > 0) {
            PlaceRod(roomTop, room, picture);
            return;
        }
    }
    Node& drawing = _Sprite.Picture->GetNode();
    drawing.SetRotation(0);
    drawing.SetPlacement(Placement{._Left = margin, ._Right = margin, ._Top = top, ._Bottom = size.y - top - picture});
}

void RewardItem::PlaceRod(float roomTop, float room, float upright)
{
    // How large its figure, turned to lie at an angle, may grow within the room's sides and ends, and within the frame;
    // it keeps the steepest angle that comes near the largest, since a rod laid flat reads less as one. Where the
    // drawing's pixels are at hand its figure is its inked outline, else a strip along the rod.
    const Vec2 size = GetNode().Size();
    const float width = size.x - 2 * FrameInset;
    const std::vector<Vec2>& points = FigurePoints(_Sprite.Picture->GetPicture());
    auto figure = [&](float lie) {
        if (!points.empty())
            return TurnedFigure(points, lie - RodAngle);
        const float c = std::cos(Radians(lie)), s = std::sin(Radians(lie));
        const Vec2 sag = RodSag * Vec2(std::sin(Radians(lie)), -std::cos(Radians(lie)));
        return TurnedBox{{RodLength * c + RodBreadth * s, RodLength * s + RodBreadth * c}, sag};
    };
    auto fit = [&](float lie) {
        const Vec2 box = figure(lie)._Size;
        return std::min({width / box.x, room / box.y, std::min(size.x, size.y) - 2 * FrameInset});
    };
    float largest = upright;
    for (int step = 0; step <= RodTurnSteps; ++step)
        largest = std::max(largest, fit(RodAngle * float(step) / RodTurnSteps));
    float side = upright, lie = RodAngle;
    for (int step = RodTurnSteps; step >= 0 && side < largest * RodNearLargest; --step) {
        lie = RodAngle * float(step) / RodTurnSteps;
        side = std::max(upright, fit(lie));
    }
    // The figure's middle, not the square's, stands in the middle of the room.
    const Vec2 offset = figure(lie)._Middle * side;
    const Vec2 middle = Vec2(size.x / 2 - offset.x, roomTop + room / 2 + offset.y);
    Node& drawing = _Sprite.Picture->GetNode();
    drawing.SetRotation(lie - RodAngle);
    drawing.SetPlacement(Placement{._Left = middle.x - side / 2,
                                   ._Right = size.x - middle.x - side / 2,
                                   ._Top = middle.y - side / 2,
                                   ._Bottom = size.y - middle.y - side / 2});
}

void RewardItem::SetStars(int count)
{
    _StarCount = count;
    if (_Stars.empty()) {
        PlacePicture();
        return;
    }
    const float width = GetNode().Size().x;
    // Stars grow a little with a larger cell and shrink a little with a smaller one, so that its top band keeps their
    // proportion.
    float step = _StarStep * std::min(1.f, width / KitCellSize),
          scale = std::clamp(width / KitCellSize, MinStarShrink, MaxStarGrowth);
    // A full row stays within the cell's frame rather than running past its sides, and ends short of the corner's
    // slot badge where one shows.
    float row = float(std::max(count - 1, 0)) * step + _Stars[0]->Size().x * scale;
    float right = width / 2 - StarInset;
    if (_Corner->IsActive()) {
        const Node& disc = *_Sprite.Mark->GetNode().Parent();
        right = std::min(right, disc.WorldPosition().x - disc.Size().x / 2 - GetNode().WorldPosition().x - CornerGap);
    }
    const float room = right + width / 2 - StarInset;
    if (row > room && row > 0) {
        step *= room / row;
        scale *= room / row;
        row = room;
    }
    // Centred on the cell, or as far to the left as the badge needs.
    const float middle = std::min(0.f, right - row / 2);
    const float star = _Stars[0]->Size().y;
    for (int i = 0; i < std::ssize(_Stars); ++i) {
        _Stars[i]->SetActive(i < count);
        _Stars[i]->SetScale(scale);
        // Its top keeps to the band's however large the stars are drawn.
        _Stars[i]->SetPosition({middle + (float(i) - float(count - 1) / 2) * step, (1 - scale) * star / 2});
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
