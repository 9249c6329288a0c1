// The stats that a colleague's ability line can roll. The lines themselves are ColleagueType's.
#pragma once

#include "model/growth/StatRollTable.h"

namespace wl {

class ColleagueAbility : public StatRollTable<ColleagueAbility> {
public:
    static constexpr std::string_view File = "Colleague_Ability";

    static int GetAbilityCnt() { return GetStatTypeCnt(); }
};

} // namespace wl
