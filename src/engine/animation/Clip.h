/// Keyed movement for the nodes of a layout, as content/clips describes it. A `ClipPlayer` plays it.
#pragma once

#include "engine/animation/Pose.h"

#include <string>
#include <vector>

namespace wl {

struct Clip {
    struct Track {
        std::string _Node; ///< The name of a node below the player's.
        float _Delay = 0;
        PoseCurves _Curves;
        std::optional<Curve> _Active; ///< The node is shown while this is above 0.
        std::optional<Curve>
            _Blend; ///< Takes the node's colour from the first of `_Colors`, at 0, to the next, at 1...
        std::vector<Color> _Colors;

        Color ColorAt(float time) const;
    };

    /// Throws, with the file and line, on anything malformed.
    explicit Clip(const XmlElement& element);

    float _Length = 0;
    bool _Loop = false;
    std::vector<Track> _Tracks;
};

} // namespace wl
