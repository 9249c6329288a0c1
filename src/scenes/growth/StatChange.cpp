/*
 * Shows a value beside its successor; an empty `now`, as SetFinal passes, hides the arrow and
 * leaves only the second text.
 */
#include "scenes/growth/StatChange.h"

#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT_AS(StatChange, "NowAndNext");

void StatChange::Bind(Layout& layout)
{
    // Only the name may be absent from the layout.
    _Label = {layout.Optional("Name"), layout["Now"], layout["Next"]};
    _Arrow = layout["Arrow"];
}

void StatChange::SetName(std::string_view name)
{
    _Label.Name->SetText(name);
}

void StatChange::Set(std::string_view now, std::string_view next)
{
    _Label.Now->SetText(now);
    _Label.Next->SetText(next);
    _Arrow->SetActive(!now.empty());
}

} // namespace wl
