/*
 * Keeps the last 20 texts in a queue and rewrites the whole label from them at each call.
 */
#include "scenes/core/parts/DebugMgr.h"

#include "engine/layout/Attributes.h"
#include "engine/ui/Label.h"

#include <numeric>

namespace wl {

WL_ELEMENT(DebugMgr);

void DebugMgr::Load(Attributes& attributes)
{
    attributes.Read("debug", _Debug);
}

void DebugMgr::SetText(const std::string& text)
{
    constexpr size_t maxLines = 20;
    if (!_Debug)
        return;
    _TextList.push_back(text + '\n');
    // The 21st line pushes out the oldest, so 20 remain.
    if (_TextList.size() > maxLines)
        _TextList.pop_front();
    GetNode().Get<Label>().SetText(std::accumulate(_TextList.begin(), _TextList.end(), std::string()));
}

} // namespace wl
