#pragma once

#include "base/Enum.h"

namespace wl {

/// How often the server refills or clears a row. The device only names the period.
WL_ENUM(ResetType, None, Day, Week, Month, Repeat, Once);

} // namespace wl
