// The element of a fish or of an attack, numbered as the tables number it.
#pragma once

namespace wl {

/// Water beats fire, fire beats wind, wind beats land, land beats water.
enum class Attribute { None, Fire, Water, Wind, Land };

} // namespace wl
