/*
 * Shows the events as tabs and, for the selected one, its value, remaining time and goals, each
 * goal with a normal and a special reward. SetEvent loads the ids and Select fills the page; tabs
 * and rows then ask the popup for their event. Update follows the value and reloads the list once
 * the selected event has ended. Rewards are claimed through the popup, which shows what was
 * granted and redraws.
 */
#include "scenes/meta/events/EventMgr.h"

#include "model/core/EventList.h"
#include "model/online/Advertise.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(EventMgr);
WL_ELEMENT(EventBtnItem);
WL_ELEMENT(EventItem);

namespace {

constexpr std::array Columns = {EventMission::Normal, EventMission::Special};

// Serves both the current value and the goals, so that the two read in the same format.
std::string GetProgressText(const std::string& id, double value)
{
    return EventMission::GetTarget(id) == Stat::Cat_PowerUp ? SystemMgr::GetDoubleString(value, true) : ToText(value);
}

void ShowGranted(const std::vector<Resource>& granted)
{
    Notice::Reward(granted);
}

} // namespace

void EventMgr::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Description"], layout["Value"], layout["RemainTime"]};
    _Banner = layout["Banner"];
    _Clock = layout["Clock"];
    _Tabs = layout["Tabs"];
    _Missions = layout["Missions"];
    _Receive = layout["Receive"];
    layout.OnClick("Receive", &EventMgr::Click_Receive);
}

void EventMgr::Show()
{
    if (SetEvent())
        Open();
}

bool EventMgr::SetEvent()
{
    _EventList = EventList::GetProductID();
    // Update comes here too when an event ends, so this also closes a popup that is already open.
    if (_EventList.empty()) {
        Close(false);
        Notice::ToastKey("NotEvent");
        return false;
    }
    _Tabs->SetList(static_cast<int>(_EventList.size()));
    // The position is kept while it still exists. With two events left, position 1 stays and
    // position 2 falls back to 0.
    Select(_Selected < std::ssize(_EventList) ? _Selected : 0);
    return true;
}

void EventMgr::Select(int num)
{
    // Set before anything else, since GetEvent and the rows filled below depend on it.
    _Selected = num;
    const std::string& id = GetEvent();
    _Label.Name->SetText(EventList::GetName(id));
    _Label.Description->SetText(EventList::GetDesc(id));
    SetLV();
    _Banner->SetPicture(EventList::GetBanner(id));
    _Missions->SetList(EventMission::GetCnt(id));
}

void EventMgr::SetLV()
{
    _Label.Value->SetText(GetProgressText(GetEvent(), EventList::GetValue(GetEvent())));
}

void EventMgr::Update()
{
    if (!IsOpen())
        return;
    if (EventList::GetEndDate(GetEvent()) > SystemMgr::GetDateTime()) {
        const std::string left = EventList::GetRemainTime(GetEvent());
        _Clock->SetActive(!left.empty());
        _Label.RemainTime->SetText(left);
        SetLV(); // The cat fishes on, and the rows follow.
        // Only normal rewards light this button; a special one is claimed from its row by way of a
        // video.
        SetLook(*_Receive, ButtonLook::reward, EventMission::GetRewardable(GetEvent(), EventMission::Normal));
    } else {
        // The ended event's position means nothing in the reloaded list, so the selection starts
        // again from the first.
        _Selected = 0;
        SetEvent();
    }
}

// The event is passed in and not taken from the selection, which may have moved on while a video
// played. An empty result leaves the screen untouched.
void EventMgr::Claim(const std::string& id, int index, EventMission::Column column)
{
    const std::vector<Resource> granted = EventMission::Claim(id, index, column);
    if (granted.empty())
        return;
    ShowGranted(granted);
    _Missions->SetScreen();
}

void EventMgr::Click_Receive()
{
    PlayClick();
    const std::vector<Resource> granted = EventMission::ClaimAll(GetEvent());
    if (granted.empty())
        return;
    ShowGranted(granted);
    SetEvent();
}

void EventBtnItem::Bind(Layout& layout)
{
    _Label = layout["Caption"];
    _Dot = layout["Dot"];
    layout.OnClick(".", &EventBtnItem::OnClick);
}

void EventBtnItem::SetScreen()
{
    _ProductID = EventMgr::Instance().GetEvent(_Num);
    _Label->SetText(EventList::GetName(_ProductID));
}

void EventBtnItem::Update()
{
    // Either column raises the dot, so a tab can have one while the receive button stays unlit.
    _Dot->SetActive(
        std::ranges::any_of(Columns, [this](auto column) { return EventMission::GetRewardable(_ProductID, column); }));
    const bool selected = IsSelected();
    GetNode().Get<Button>().SetSprite(selected ? "main_title_back01" : "main_title_back02");
    _Label->SetColor(selected ? Palette::White : Palette::Muted);
}

bool EventBtnItem::IsSelected() const
{
    return _ProductID == EventMgr::Instance().GetEvent();
}

void EventBtnItem::OnClick()
{
    PlayClick();
    // A click on the selected tab does not fill the page again.
    if (!IsSelected())
        EventMgr::Instance().Select(_Num);
}

void EventItem::Bind(Layout& layout)
{
    _Goal = layout["Goal"];
    // The column values index this pair, so its order must match theirs.
    _Reward = {layout["Normal"], layout["Special"]};
    _Connector = layout["Connector"];
    _Badge = layout["Badge"];
    layout.OnClick("Normal", [this] { Click_Reward(EventMission::Normal); });
    layout.OnClick("Special", [this] { Click_Reward(EventMission::Special); });
}

void EventItem::SetScreen()
{
    _EventID = EventMgr::Instance().GetEvent();
    _Goal->SetText(GetProgressText(_EventID, EventMission::GetMax(_EventID, _Num)));
    for (const EventMission::Column column : Columns) {
        _Reward[column]->SetItem(EventMission::GetReward(_EventID, _Num, column), "x {0}");
        // A stored 1 means claimed; Click_Reward turns away the same value.
        _Reward[column]->SetReceived(EventMission::GetData(_EventID, _Num, column) == 1);
    }
    Update();
}

void EventItem::Update()
{
    for (const EventMission::Column column : Columns) {
        const bool rewardable = EventMission::GetRewardable(_EventID, _Num, column);
        _Reward[column]->SetDot(rewardable);
        _Reward[column]->SetSelected(rewardable);
    }
    constexpr float UpToGoal = 0.5f;
    const bool reached = IsReached(_Num);
    // With goals of 10, 20 and 30 and a value of 20, the first row's connector is full, the
    // second's half full and the third's empty. The last row never passes half, as no goal follows
    // it.
    _Connector->SetFillAmount(!reached ? 0 : IsReached(_Num + 1) ? 1 : UpToGoal);
    _Badge->SetColor(reached ? Palette::Reward : Palette::Muted);
}

bool EventItem::IsReached(int index) const
{
    // The bounds check comes first, so Update may ask about the row after the last without looking
    // up a goal that does not exist.
    return index < EventMission::GetCnt(_EventID) &&
           EventList::GetValue(_EventID) >= EventMission::GetMax(_EventID, index);
}

void EventItem::Click_Reward(EventMission::Column column)
{
    // Short of the goal, the click goes to the reward cell's own handler and claims nothing.
    if (!IsReached(_Num)) {
        _Reward[column]->OnClick();
        return;
    }
    PlayClick();
    if (EventMission::GetData(_EventID, _Num, column) == 1)
        return;
    // The row may show another event or goal by the time that a video has ended.
    const Action claim = [id = _EventID, index = _Num, column] { EventMgr::Instance().Claim(id, index, column); };
    // A special reward hands the claim to the AD resource's Use, while a normal one is claimed at
    // once.
    if (column == EventMission::Special)
        Resource(DataType::AD, Advertise::SecondReward, 1).Use(claim);
    else
        claim();
}

} // namespace wl
