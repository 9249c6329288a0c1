/*
 * Text is laid out on demand and kept until something it depends on changes. The setters alter the
 * text or the style and drop what was kept; drawing asks Laid, which takes the label's own layout,
 * compares it with the sizes of its group and makes a second, smaller layout where another label
 * shrinks further. The measuring methods lay out the same text without a box and keep their sizes
 * apart. A change that alters the text's measure has to pass through Invalidate, or the old layout
 * and sizes stay in use.
 */
#include "engine/ui/Label.h"

#include "base/Log.h"
#include "engine/layout/Attributes.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Engine.h"

namespace wl {

WL_ELEMENT(Label);

Query<std::string(const std::string&)> Label::_Translate([](const std::string& key) { return key; });

namespace {

// In the order of TextAlign and TextVAlign.
WL_ENUM(Horizontal, left, center, right)
WL_ENUM(Vertical, top, middle, bottom)

} // namespace

void Label::Load(Attributes& attributes)
{
    Widget::Load(attributes);
    // Splits the colour that the widget has just read: half-clear red becomes opaque red ink in
    // the style and a half-clear white tint in the widget.
    SetColor(_Color);
    attributes.Read("font", _Style._Size);
    if (attributes.Read("minFont", _Style._MinSize) && _Style._MinSize < TextStyle{}._MinSize)
        attributes.Fail(fmt::format("no label shrinks below {}", TextStyle{}._MinSize));
    attributes.Read("outline", _Style._Outline);
    attributes.Read("outlineColor", _Style._OutlineColor);
    attributes.Read("codedOutlineColor", _Style._CodedOutlineColor);
    attributes.Read("fadeWhole", _Style._FadeWhole);
    attributes.Read("wrap", _Style._Wrap);
    attributes.Read("lineHeight", _Style._LineHeight);
    attributes.Read("tracking", _Style._Tracking);
    attributes.Read("literal", _Style._Literal);
    attributes.Read("ellipsis", _Style._Ellipsis);
    attributes.Read("balance", _Style._Balance);
    // Equal neighbours pass, since the check refuses a step only where it is smaller than the one
    // before.
    if (attributes.Read("steps", _Style._Steps) && !std::ranges::is_sorted(_Style._Steps))
        attributes.Fail("the steps of a caption go from the smallest up");
    attributes.Read("symbols", _Style._Symbols);
    attributes.Read("region", _Style._Region);
    _Style._Align = static_cast<TextAlign>(attributes.Get("align", Horizontal::center));
    _Style._VAlign = static_cast<TextVAlign>(attributes.Get("valign", Vertical::middle));
    attributes.Read("text", _Text);
    // Read after the plain text, so that a key wins where both are given.
    if (attributes.Read("key", _Key))
        _Text = _Translate(_Key);
}

void Label::RetranslateAll()
{
    Engine::Current().Root().ForEach([](Node& node) {
        if (Label* label = node.Find<Label>()) {
            if (!label->_Key.empty())
                label->_Text = _Translate(label->_Key);
            label->Invalidate(); // The same characters may have other forms now.
        }
    });
}

// Forgets the key first, or the next RetranslateAll would put the key's text back over this one.
void Label::SetText(std::string_view text)
{
    _Key.clear();
    Show(text);
}

void Label::SetKey(std::string_view key)
{
    // An empty key goes on to Show, because the key is also empty after SetText, and then says
    // nothing about the text that is showing.
    if (_Key == key && !key.empty())
        return;
    _Key = key;
    Show(_Translate(_Key));
}

void Label::Show(std::string_view text)
{
    if (_Text == text)
        return;
    _Text = text;
    Invalidate();
}

// Drops both layouts and the three kept sizes together, since all come from the same text and
// style. The node is asked to size itself again only where its width or height is left open; a
// fixed box does not depend on the text.
void Label::Invalidate()
{
    _LaidBox = _FreeSize = _WrappedSize = std::nullopt;
    _LeastWidth.reset();
    _GroupLaid.reset();
    const Placement& placement = GetNode().GetPlacement();
    if (!placement._Width || !placement._Height)
        GetNode().InvalidateSize();
}

// Never thins an outline. At size 50 and a share of 0.2 the least is 10: an outline of 4 becomes
// 10, and one of 12 stays.
void Label::ThickenOutline(float share)
{
    if (_Style._Outline >= share * _Style._Size)
        return;
    _Style._Outline = share * _Style._Size;
    Invalidate();
}

void Label::SetOutline(float width)
{
    if (std::exchange(_Style._Outline, width) != width)
        Invalidate();
}

void Label::SetColor(Color color)
{
    // Only the alpha is a tint: a tinted outline would lose its ink, and a colour code its colour.
    _Color = Color().WithAlpha(color.a);
    // A colour changes no measure, so the layouts go but the kept sizes stay and the node is not
    // resized.
    if (std::exchange(_Style._Color, color.WithAlpha(1)) != color.WithAlpha(1)) {
        _LaidBox.reset();
        _GroupLaid.reset();
    }
}

void Label::SetLiteral(bool literal)
{
    if (std::exchange(_Style._Literal, literal) != literal)
        Invalidate();
}

// The box's size is the key of the kept layout, so a resized node gets a new one without a call to
// Invalidate.
const TextLayout& Label::OwnLaid() const
{
    const Vec2 box = GetNode().Size();
    if (_LaidBox != box) {
        _LaidBox = box;
        _Layout = TextLayout(_Text, _Style, box);
    }
    return _Layout;
}

// The nearest flow above with a shared font decides. Where it gives a name, labels of other names
// keep their own size.
float Label::GroupSize(float ownSize) const
{
    const Node* group = GetNode().Parent();
    while (group && !group->GetFlow()._SameFont)
        group = group->Parent();
    if (!group)
        return ownSize;
    const std::string& name = group->GetFlow()._SameFontName;
    if (!name.empty() && GetNode().Name() != name)
        return ownSize;
    float smallest = ownSize;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        for (const Node& child : node.Children()) {
            // Skips the hidden node with all below it, so that text nobody sees does not shrink
            // what is shown.
            if (!child.IsActiveInHierarchy())
                continue;
            const auto* label = child.Find<Label>();
            // Asks the others for OwnLaid and not Laid, which would come back here for the whole
            // group and never end.
            if (label && label != this && !label->_Text.empty() && label->_Style._Size == _Style._Size &&
                (name.empty() || child.Name() == name))
                smallest = std::min(smallest, label->OwnLaid().FontSize());
            self(self, child);
        }
    };
    visit(visit, *group);
    return smallest;
}

const TextLayout& Label::Laid() const
{
    const TextLayout& own = OwnLaid();
    const float size = GroupSize(own.FontSize());
    if (size >= own.FontSize())
        return own;
    const std::pair laid(GetNode().Size(), size);
    if (_GroupLaid != laid) {
        _GroupLaid = laid;
        TextStyle style = _Style;
        // The outline shrinks with the letters: one of 4 at size 40 becomes 3 at size 30.
        style._Outline *= size / _Style._Size;
        style._Size = size;
        _GroupLayout = TextLayout(_Text, style, laid.first);
    }
    return _GroupLayout;
}

std::optional<Vec2> Label::NaturalSize(std::optional<float> width) const
{
    // A whole unit more than the text takes, so that rounding never makes it shrink or wrap.
    const auto measure = [this](float limit) {
        const Vec2 size = TextLayout(_Text, _Style, {limit, 0}).Size();
        // Text 99.2 wide asks for 100, and text exactly 100 wide for 101. The height is at least
        // that of one line, also for less text.
        return Vec2(std::floor(size.x + 1), std::floor(std::max(size.y, _Style._Size * _Style._LineHeight) + 1));
    };
    if (!_FreeSize)
        _FreeSize = measure(0);
    // The free size serves while wrapping is off or the width suffices; only a narrower box needs
    // a second measuring.
    if (!_Style._Wrap || !width || *width >= _FreeSize->x)
        return _FreeSize;
    if (!_WrappedSize || _WrappedSize->x != *width)
        _WrappedSize = Vec2(*width, measure(*width).y);
    return _WrappedSize;
}

std::optional<float> Label::LeastWidth() const
{
    if (!_LeastWidth) {
        TextStyle style = _Style;
        // The upper bound keeps a minimum above the font size from enlarging the text: with 20 as
        // the minimum and 16 as the size, it is measured at 16.
        style._Size = _Style._Shrink ? std::clamp(_Style._MinSize, 1.0f, _Style._Size) : _Style._Size;
        style._Outline *= style._Size / _Style._Size;
        style._Wrap = false;
        style._Steps.clear();
        _LeastWidth = std::floor(TextLayout(_Text, style, {0, 0}).Size().x + 1);
    }
    return _LeastWidth;
}

float Label::WidestLine(float width) const
{
    // The extra unit may not pass the width that was given.
    return std::min(width, std::floor(TextLayout(_Text, _Style, {width, 0}).Size().x + 1));
}

void Label::Draw(Canvas& canvas, const DrawState& state)
{
    if (!_Text.empty())
        canvas.DrawText(Laid(), state._Transform, state._Tint, _VisibleGlyphs);
}

} // namespace wl
