/*
 * Looks up a stat's display name, and formats a line's value with a colour tag if it is strong.
 */
#include "scenes/growth/GrowthText.h"

#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"

namespace wl {

std::string StatName(Stat stat)
{
    return CSVMgr::GetString(NameOf(stat));
}

std::string LineValueText(Stat stat, double value, bool strong)
{
    return SystemMgr::StatString(stat, value, strong ? "[F7FF00]" : "");
}

} // namespace wl
