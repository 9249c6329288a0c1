/*
 * Builds a clip's tracks from XML and works out a track's colour at a given time. An element that
 * lists several nodes becomes one track for each, alike except for the delay.
 */
#include "engine/animation/Clip.h"

#include "engine/storage/Xml.h"

#include <fmt/core.h>

namespace wl {

Clip::Clip(const XmlElement& element) : _Length(element.Number("length")), _Loop(element.Flag("loop"))
{
    element.Expect("Clip", "name length loop");
    if (_Length <= 0)
        element.Fail("the length must be above 0");
    for (const XmlElement& child : element._Children) {
        child.Expect("Track", fmt::format("node lag active color blend {}", PoseCurves::Attributes));
        // The two negations turn pointers into booleans, so this fails when exactly one of the
        // pair is present.
        if (!child.Find("color") != !child.Find("blend"))
            child.Fail("\"color\" and \"blend\" go together");
        Track track{{},
                    0,
                    PoseCurves::Read(child),
                    Curve::Read(child, "active"),
                    Curve::Read(child, "blend"),
                    child.Colors("color")};
        // With three nodes and a lag of 0.1, the delays are 0, 0.1 and 0.2.
        for (std::string_view node : Words(child.Text("node"))) {
            track._Node = node;
            _Tracks.push_back(track);
            track._Delay += child.Number("lag", 0);
        }
    }
}

Color Clip::Track::ColorAt(float time) const
{
    // Needs a track with a blend. Of three colours, a blend of 1.25 gives a quarter of the way
    // from the second to the third; at 2 the next index is held at the last.
    const size_t last = _Colors.size() - 1;
    const float place = std::clamp(_Blend->At(time), 0.0f, static_cast<float>(last));
    const auto index = static_cast<size_t>(place);
    return Lerp(_Colors[index], _Colors[std::min(index + 1, last)], place - static_cast<float>(index));
}

} // namespace wl
