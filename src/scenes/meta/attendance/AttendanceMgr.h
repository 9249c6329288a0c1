/// The two attendance boards. Opening one while its ticket is held pays the next day, which is then stamped.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class Resource;
class Tween;

/// One day of a board.
class AttendanceItem : public Component {
public:
    void SetItem(int num, const Resource& reward, bool claimed);
    /// Draws the eye to the day that has just been paid.
    void Celebrate();
    RewardItem& GetCell() const { return *_Reward; }

private:
    /// `belowStars`: false where the stamp stands clear of the reward, so that a row of stars cannot reach it.
    void Load(Attributes& attributes) override;
    void Bind(Layout& layout) override;
    void ToolTip_Reward();

    Ref<Label> _Day;
    Ref<RewardItem> _Reward;
    Ref<Node> _Mark;
    Ref<Tween> _Stamp;
    Ref<Node> _StampMark;
    Placement _StampAt;
    bool _BelowStars = true;
    bool _Claimed = false;
};

/// The daily board, a cycle of thirty days.
class AttendanceMgr : public Popup<AttendanceMgr> {
public:
    void Show();

private:
    void Bind(Layout& layout) override;
    void SetScreen();

    std::vector<Ref<AttendanceItem>> _AttendanceItem;
};

/// The newcomer's board, which is played through once.
class SpecialAttendanceMgr : public Popup<SpecialAttendanceMgr> {
public:
    void Show();

private:
    void Bind(Layout& layout) override;
    void SetScreen();

    std::vector<Ref<AttendanceItem>> _SpecialAttendanceItem;
};

} // namespace wl
