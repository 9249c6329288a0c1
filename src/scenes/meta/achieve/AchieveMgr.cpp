#include "scenes/meta/achieve/AchieveMgr.h"

#include "model/core/ChangeListener.h"
#include "model/online/Advertise.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

WL_ELEMENT(AchieveMgr);
WL_ELEMENT(AchieveItem);

namespace {

using State = AchieveProgress::State;

struct RowLook {
    std::string_view _Caption;
    ButtonLook _Button;
    std::string_view _Card;
    std::string_view _Icon; ///< Before the caption; none where empty.
};

/// A goal under way shows its state on a flat plate with a clock rather than as a grey button, so that a list of them
/// reads as work in hand and not as a list that is switched off.
constexpr std::string_view OngoingPlate = "round24";

RowLook GetLook(State state)
{
    switch (state) {
    case State::InProgress: return {"Progress", ButtonLook::disabled, "card", "icon_clock"};
    case State::Claimable: return {"Receive", ButtonLook::reward, "card_selected", {}};
    case State::ClaimableByVideo: return {"AD", ButtonLook::secondary, "card_selected", "icon_ad"};
    default: return {"Complete", ButtonLook::disabled, "card_off", {}};
    }
}

} // namespace

void AchieveMgr::Bind(Layout& layout)
{
    _Tabs = layout["Tabs"];
    _List = layout["List"];
    _DailyReset = layout["DailyReset"];
    _RewardAll = layout["RewardAll"];
    _Tabs->_OnTab = [this](int num) { Click_Tab(num); };
    layout.OnClick("RewardAll", &AchieveMgr::Click_RewardAll);
    layout.OnClick("Info", &AchieveMgr::Click_Info);
}

void AchieveMgr::Show()
{
    DrawTab();
    Open([this] { SetScroll(); });
}

void AchieveMgr::Update()
{
    if (!isActive())
        return;
    for (int num = 0; num < _Tabs->Count(); ++num)
        _Tabs->SetDot(num, AchieveList::GetRewardable(AchieveTab(num)));
    SetLook(*_RewardAll, ButtonLook::reward, AchieveList::CanClaimAll(_Selected));
}

void AchieveMgr::Tab(AchieveTab tab)
{
    _Selected = tab;
    DrawTab();
    SetScroll();
}

void AchieveMgr::DrawTab()
{
    _Tabs->Select(ToInt(_Selected));
    _DailyReset->SetActive(_Selected == AchieveTab::Daily);
}

void AchieveMgr::SetScroll()
{
    _Keys = AchieveList::GetKeys(_Selected);
    _List->SetList(static_cast<int>(_Keys.size()));
}

void AchieveMgr::ShowClaimed(const std::vector<Resource>& granted)
{
    if (granted.empty())
        return;
    Notice::Reward(granted);
    if (StageUIMgr* stage = StageUIMgr::Find())
        stage->SetGuideQuest();
    if (IsOpen())
        SetScroll();
}

void AchieveMgr::Click_Tab(int num)
{
    PlayClick();
    Tab(AchieveTab(num));
}

void AchieveMgr::Click_RewardAll()
{
    PlayClick();
    if (_List->GetCnt() > 0) // The keys are those of this tab only once the list has been filled.
        ShowClaimed(AchieveList::ClaimAll(_Selected, _Keys));
}

void AchieveMgr::Click_Info()
{
    PlayClick();
    Notice::OneButton({}, "Guidance", "Reset_Contents", "OK");
}

void AchieveItem::Bind(Layout& layout)
{
    _Label = {layout["Description"], layout["Count"], layout["Claim/Caption"]};
    _ClaimOutline = _Label.Claim->Outline();
    _ClaimInk = _Label.Claim->Ink();
    _Slider = layout["Progress"];
    _Button = layout["Claim"];
    _Reward = layout["Reward"];
    _Background = GetNode().Get<Sprite>();
    _Dot = layout["Claim/Dot"];
    _Icon = layout["Claim/Icon"];
    _Done = layout["Done"];
    layout.OnClick("Claim", &AchieveItem::Click_Reward);
}

void AchieveItem::SetScreen()
{
    Remove();
    _Selected = AchieveMgr::Instance().GetSelected();
    _MissionKey = AchieveMgr::Instance().GetKey(_Num);
    _Label.Info->SetText(AchieveList::GetInfo(_Selected, _MissionKey));
    ChangeListener<std::string>::AddListener(_MissionKey, *this, &AchieveItem::Change);
}

void AchieveItem::Remove()
{
    ChangeListener<std::string>::RemoveListener(std::exchange(_MissionKey, {}), *this, &AchieveItem::Change);
}

void AchieveItem::Update()
{
    _Dot->SetActive(!_MissionKey.empty() && AchieveList::GetRewardable(_Selected, _MissionKey));
}

void AchieveItem::Change()
{
    const AchieveProgress progress = AchieveList::GetProgress(_Selected, _MissionKey);
    _Label.Progress->SetText(Format("{0} / {1}", progress._Value, progress._Max));
    _Slider->SetValue(progress._Value / progress._Max);
    // A count past its goal reads as a goal met, not as a bar that overflows.
    _Done->SetActive(progress._Value >= progress._Max);
    _Reward->SetItem(progress._Reward, "x {0}");
    _Reward->SetReceived(progress._State == State::Complete);

    const RowLook look = GetLook(progress._State);
    // A repeat mission past its goal more than once says how many goals the claim pays for, so that "25 / 10" reads.
    if (progress._State == State::Claimable && progress._Times > 1)
        _Label.Claim->SetText(CSVMgr::GetString("Receive_Times", progress._Times));
    else
        _Label.Claim->SetKey(look._Caption);
    if (progress._State == State::InProgress) {
        _Button->SetSprite(OngoingPlate);
        _Button->SetColor(Palette::Lilac);
        _Label.Claim->SetColor(Palette::Text);
        _Label.Claim->SetOutline(0);
    } else {
        SetLook(*_Button, look._Button);
        _Button->SetColor(Palette::White);
        _Label.Claim->SetColor(_ClaimInk);
        _Label.Claim->SetOutline(_ClaimOutline);
    }
    _Background->SetSprite(look._Card);
    _Icon->SetActive(!look._Icon.empty());
    if (!look._Icon.empty())
        _Icon->SetSprite(look._Icon);
}

void AchieveItem::Click_Reward()
{
    PlayClick();
    // The row may show another entry by the time that a video has ended.
    const Action reward = [tab = _Selected, key = _MissionKey] {
        AchieveMgr::Instance().ShowClaimed(AchieveList::Claim(tab, key));
    };
    const State state = AchieveList::GetProgress(_Selected, _MissionKey)._State;
    if (state == State::Claimable)
        reward();
    else if (state == State::ClaimableByVideo)
        Resource(DataType::AD, Advertise::SecondReward, 1).Use(reward);
}

} // namespace wl
