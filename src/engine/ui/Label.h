/// Text in a box. It asks for the room that its text needs, and where it gets less it wraps, if allowed, and shrinks.
/// The text is laid out only when it has changed and is drawn or measured.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Widget.h"
#include "engine/text/TextLayout.h"

namespace wl {

class Label : public Widget {
public:
    /// Gives the text of a key in the current language; the key itself while nothing answers.
    static Query<std::string(const std::string&)> _Translate;
    /// To be called when the answers of `_Translate` have changed.
    static void RetranslateAll();

    void SetText(std::string_view text);
    /// Shows the text of a key, and follows the language.
    void SetKey(std::string_view key);
    const std::string& Text() const { return _Text; }

    /// The colour of the letters that no code colours; the outline keeps its own.
    void SetColor(Color color) override;
    /// That colour, which the widget's own colour leaves white.
    Color Ink() const { return _Style._Color; }
    /// Shows colour codes as they were typed: for what other players wrote.
    void SetLiteral(bool literal);
    /// An outline at least `share` of the size of the letters: for text over colours that may be as light as they are.
    void ThickenOutline(float share);
    /// The width of the outline at the label's own size: none for dark letters on a light ground.
    void SetOutline(float width);
    float Outline() const { return _Style._Outline; }
    /// For a typewriter.
    void SetVisibleGlyphs(int count) { _VisibleGlyphs = count; }

    /// The text as it stands in its box now: at the size of the other labels of its group, if it has one and they
    /// shrink further.
    const TextLayout& Laid() const;

    /// The width of its widest line when it wraps within `width`, a unit over so that it breaks there alike: what a
    /// bubble round it needs, where the width it is given would leave part of the bubble empty.
    float WidestLine(float width) const;

    void Draw(Canvas& canvas, const DrawState& state) override;
    std::optional<Vec2> NaturalSize(std::optional<float> width) const override;
    bool CanShrink() const override { return true; }
    /// On one line at the smallest size to which it shrinks.
    std::optional<float> LeastWidth() const override;

protected:
    /// `key`, or `text` for what is the same in all languages; `font` (the size), `minFont`, `color`, `outline`,
    /// `outlineColor`, `align` (left, center, right), `valign` (top, middle, bottom), `wrap`, `lineHeight`, `literal`,
    /// `ellipsis`, `balance`, `symbols` and `steps` (the type scale, for a caption on a control).
    void Load(Attributes& attributes) override;

private:
    void Show(std::string_view text);
    void Invalidate();
    /// Shrunk as far as its own text needs.
    const TextLayout& OwnLaid() const;
    /// The smallest size to which the labels of its nearest `sameFont` flow that share its size, and its name where the
    /// flow gives one, shrink.
    float GroupSize(float ownSize) const;

    std::string _Key;
    std::string _Text;
    TextStyle _Style;
    int _VisibleGlyphs = std::numeric_limits<int>::max();

    mutable TextLayout _Layout;
    mutable std::optional<Vec2> _LaidBox;
    mutable TextLayout _GroupLayout;
    mutable std::optional<std::pair<Vec2, float>> _GroupLaid; ///< The box and size of `_GroupLayout`.
    mutable std::optional<Vec2> _FreeSize;                    ///< With no limit on the width.
    mutable std::optional<float> _LeastWidth;
    mutable std::optional<Vec2> _WrappedSize; ///< The width last asked about, and the height for it.
};

} // namespace wl
