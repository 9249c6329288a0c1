/*
 * Adds speed times frame time to a fractional glyph count on each update, and ends in Finish,
 * whether the text runs out or a caller cuts it short.
 */
#include "engine/ui/Typewriter.h"

#include "engine/layout/Attributes.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace wl {

WL_ELEMENT(Typewriter);

void Typewriter::Load(Attributes& attributes)
{
    attributes.Read("speed", _Speed);
    _Label = GetNode().Find<Label>();
    if (!_Label)
        attributes.Fail("a typewriter is the class of a label");
}

void Typewriter::ResetToBeginning()
{
    _Shown = 0;
    _Typing = true;
    _Label->SetVisibleGlyphs(0);
}

void Typewriter::Finish()
{
    _Label->SetVisibleGlyphs(Canvas::AllGlyphs);
    // The flag is cleared before the action runs, so an action that calls Finish again reports
    // nothing twice.
    if (std::exchange(_Typing, false) && _OnFinished)
        Action{_OnFinished}();
}

void Typewriter::Update()
{
    if (!_Typing)
        return;
    _Shown += _Speed * Time::Delta();
    _Label->SetVisibleGlyphs(static_cast<int>(_Shown));
    if (_Shown >= float(_Label->Laid().GlyphCount()))
        Finish();
}

} // namespace wl
