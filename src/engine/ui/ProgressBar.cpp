#include "engine/ui/ProgressBar.h"

#include "engine/layout/Attributes.h"
#include "engine/render/Picture.h"
#include "engine/ui/Label.h"

namespace wl {

WL_ELEMENT(ProgressBar);

namespace {

/// White letters over a yellow or a green fill read only with an ink this heavy round them.
constexpr float TextOutlineShare = 0.18f;

} // namespace

void ProgressBar::Load(Attributes& attributes)
{
    Sprite::Load(attributes);
    _BarName = attributes.Require<std::string>("bar");
    attributes.Read("barColor", _BarColor);
    attributes.Read("inset", _Inset);
    SetValue(attributes.Get("value", 0.0f));
}

void ProgressBar::Draw(Canvas& canvas, const DrawState& state)
{
    Sprite::Draw(canvas, state);
    if (!_TextThickened) {
        _TextThickened = true;
        GetNode().ForEach([](Node& node) {
            if (auto* label = dynamic_cast<Label*>(node.GetWidget()))
                label->ThickenOutline(TextOutlineShare);
        });
    }
    if (_Value <= 0)
        return;
    if (!_Bar)
        _Bar = Pictures::Get(_BarName);
    Rect bar = state._Box.Grown(-_Inset);
    const float length = bar.Width() * _Value;
    // A bar shorter than it is tall is a round dot at the track's left end, so that it stays inside the track's curve.
    if (length < bar.Height())
        bar = Rect::Around({bar._Min.x + length / 2, bar.Centre().y}, {length, length});
    else
        bar._Max.x = bar._Min.x + length;
    const Paint paint{_BarColor.WithAlpha(_BarColor.a * state._Tint.a / std::max(_Color.a, 0.01f))};
    canvas.DrawPicture(*_Bar, bar, state._Transform, paint);
}

} // namespace wl
