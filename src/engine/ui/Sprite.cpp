/*
 * Holds a picture, or the name of one not yet looked up, and the paint to draw it with. Sizing and
 * drawing both go through GetPicture, which settles a waiting name first. NaturalSize also tells
 * Draw whether the picture keeps its shape.
 */
#include "engine/ui/Sprite.h"

#include "engine/layout/Attributes.h"
#include "engine/render/Picture.h"

namespace wl {

WL_ELEMENT(Sprite);

namespace {

WL_ENUM(Wipe, right, left, up, down, clockwise, anticlockwise)

} // namespace

void Sprite::Load(Attributes& attributes)
{
    Widget::Load(attributes);
    attributes.Read("sprite", _Unresolved);
    attributes.Read("stretch", _Stretch);
    attributes.Read("pivot", _Pivot);
    attributes.Read("flipX", _Paint._FlipX);
    attributes.Read("flipY", _Paint._FlipY);
    attributes.Read("grey", _Paint._Grey);
    attributes.Read("silhouette", _Paint._Silhouette);
    attributes.Read("additive", _Paint._Additive);
    attributes.Read("amount", _Paint._FillAmount);
    const Wipe wipe = attributes.Get("wipe", Wipe::right);
    // The comparisons lean on the order of Wipe: two horizontal, two vertical, then the radial
    // ones.
    _Paint._Fill = wipe <= Wipe::left ? Fill::Horizontal : wipe <= Wipe::down ? Fill::Vertical : Fill::Radial;
    _Paint._FillReversed = wipe == Wipe::left || wipe == Wipe::down || wipe == Wipe::anticlockwise;
}

void Sprite::SetSprite(std::string_view name)
{
    SetPicture(Pictures::Get(name));
}

void Sprite::SetPicture(const Picture* picture)
{
    // With a name still waiting, even the same picture goes on, since that name would later
    // replace it.
    if (picture == _Picture && _Unresolved.empty())
        return;
    _Unresolved.clear();
    _Picture = picture;
    const Placement& placement = GetNode().GetPlacement();
    if (!placement._Width || !placement._Height)
        GetNode().InvalidateSize();
}

const Picture* Sprite::GetPicture() const
{
    // Emptying the name as it is taken makes the lookup happen once, whatever it finds.
    if (!_Unresolved.empty())
        _Picture = Pictures::Get(std::exchange(_Unresolved, {}));
    return _Picture && _Picture->_Kind != Picture::Kind::Nothing ? _Picture : nullptr;
}

void Sprite::SetFlip(bool horizontal, bool vertical)
{
    _Paint._FlipX = horizontal;
    _Paint._FlipY = vertical;
}

void Sprite::SetNaturalSize()
{
    if (const Picture* picture = GetPicture())
        GetNode().SetSize(picture->_Size);
}

std::optional<Vec2> Sprite::NaturalSize(std::optional<float>) const
{
    const Picture* picture = GetPicture();
    if (!picture || picture->_Slice.IsSet() || picture->_Kind == Picture::Kind::White || _Stretch)
        return std::nullopt;
    const Placement& placement = GetNode().GetPlacement();
    const Vec2 size = picture->_Size;
    // A fixed width decides, then a fixed height, then the picture's own size: 100 by 50 at width
    // 200 gives 200 by 100.
    return size * (placement._Width ? *placement._Width / size.x : placement._Height.value_or(size.y) / size.y);
}

void Sprite::Draw(Canvas& canvas, const DrawState& state)
{
    const Picture* picture = GetPicture();
    if (!picture)
        return;
    Vec2 size = state._Box.Size();
    // A natural size means that the shape is kept: 100 by 50 in a box of 200 by 200 is drawn 200
    // by 100. Others fill the box.
    if (NaturalSize(std::nullopt))
        size = picture->_Size * std::min(size.x / picture->_Size.x, size.y / picture->_Size.y);
    // Shifts the picture so that its pivot falls on the node: a pivot of (0, 0) at 100 by 50 puts
    // the centre at (50, 25).
    const Vec2 centre = _Pivot ? (0.5f - picture->_Pivot) * size : Vec2(0, 0);
    _Paint._Tint = state._Tint;
    canvas.DrawPicture(*picture, Rect::Around(centre, size), state._Transform, _Paint);
}

} // namespace wl
