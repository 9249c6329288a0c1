/*
 * Hides its own node on a tap, after the click sound; showing it again is left to others.
 */
#include "scenes/core/parts/FilterList.h"

#include "engine/layout/Layout.h"
#include "scenes/core/kit/Look.h"

namespace wl {

WL_ELEMENT(FilterList);

void FilterList::Bind(Layout& layout)
{
    layout.OnClick(".", &FilterList::OnClick);
}

void FilterList::OnClick()
{
    PlayClick();
    SetActive(false);
}

} // namespace wl
