/// The arrow game: a row of arrows, to be pressed in its order on four keys.
#pragma once

#include "base/Enum.h"
#include "scenes/stage/minigames/MiniGame.h"

namespace wl {

/// The tens are the direction's place on a number pad. Each is also the name of its key in the layout.
WL_ENUM(Way, LeftUp = 70, Left = 40, RightUp = 90, Right = 60);

class WayMgr : public SingleTon<WayMgr, MiniGame> {
public:
    /// While a mission runs.
    Way GetDueWay() const { return _Mission.at(_Success); }

private:
    void Bind(Layout& layout) override;
    void SetMission() override;
    void ShowFailure() override;
    std::string GetMark(int task) const override;

    void Press_Way(Way way);
    void GetMission(Way input);
    float GetArrowX(int task) const;

    std::vector<Way> _Mission;
};

} // namespace wl
