/// The live events: a tab for each that is running, and the selected one's ladder of goals with their two rewards.
#pragma once

#include "model/core/EventMission.h"
#include "scenes/core/Screen.h"

#include <array>

namespace wl {

class EventMgr : public Popup<EventMgr> {
public:
    void Show();
    void Select(int num);
    const std::string& GetEvent() const { return GetEvent(_Selected); }
    const std::string& GetEvent(int num) const { return _EventList.at(num); }
    /// Pays one reward, if it is due, and redraws.
    void Claim(const std::string& id, int index, EventMission::Column column);

private:
    void Bind(Layout& layout) override;
    void Update() override;
    /// With no event left it closes the screen, says so and returns false.
    bool SetEvent();
    void SetLV();
    void Click_Receive();

    struct {
        Ref<Label> Name, Description, Value, RemainTime;
    } _Label;
    Ref<Sprite> _Banner;
    /// The countdown, hidden for an event that stands.
    Ref<Node> _Clock;
    Ref<DynamicScroll> _Tabs, _Missions;
    Ref<Button> _Receive;
    std::vector<std::string> _EventList;
    int _Selected = 0;
};

/// An event's tab.
class EventBtnItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    bool IsSelected() const;
    void OnClick();

    Ref<Label> _Label;
    Ref<Node> _Dot;
    std::string _ProductID;
};

/// One goal of the selected event, between its two rewards.
class EventItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    bool IsReached(int index) const;
    void Click_Reward(EventMission::Column column);

    Ref<Label> _Goal;
    /// By column.
    std::array<Ref<RewardItem>, 2> _Reward;
    Ref<Sprite> _Connector, _Badge;
    std::string _EventID;
};

} // namespace wl
