/// Finds widgets as a player would: among what is shown.
#pragma once

#include "engine/scene/Node.h"

namespace wl::playtest {

/// Each name of the path lies somewhere below the one before; of several matches the nearest counts, and a tie throws.
/// A closed screen is not shown. Null when there is none.
Node* FindShown(const std::string& path);
/// Throws when there is none.
Node& GetShown(const std::string& path);
/// The text of the first label shown on or below the node.
std::string ShownText(const Node& node);

/// A point of the screen at which a press reaches the node; if there is none, `obstacle` says why.
std::optional<Vec2> PointOn(const Node& node, std::string& obstacle);

/// The names of the open screens, for messages.
std::string OpenScreens();
/// The named nodes and the texts shown below a node, one on a line.
std::string DescribeTree(const Node& node, int depth = 0);

} // namespace wl::playtest
