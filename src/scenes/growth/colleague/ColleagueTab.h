/// Base of a tab of the colleague detail screen. Its frame steps run only while it is the tab shown.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ColleaguePortrait;

class ColleagueTab : public Component {
public:
    void SetColleague(int key) { _IDX = key; }
    virtual void SetScreen() = 0;

protected:
    Ref<ColleaguePortrait> _Portrait;
    int _IDX = 0;
};

} // namespace wl
