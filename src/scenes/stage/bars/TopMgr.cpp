/*
 * Keeps the top bar in step with the player's data and turns taps on it into popups, toasts or
 * calls to online services. Listeners added in Start rewrite the balances, level and experience
 * when these change, while Update refreshes the menu's visibility and, at a slower beat, the red
 * dots. The banner has its own path: SetTitle shows it and starts three tweens, and the end of the
 * fade hides it again.
 */
#include "scenes/stage/bars/TopMgr.h"

#include "model/core/Accumulate.h"
#include "model/core/CounterFacts.h"
#include "model/core/EventList.h"
#include "model/core/EventMission.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/core/Profile.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/EXP.h"
#include "model/online/AttributionMgr.h"
#include "model/online/ConfigMgr.h"
#include "model/online/NetworkMgr.h"
#include "model/online/OrvekMgr.h"
#include "model/stage/Badges.h"
#include "scenes/core/Kit.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/core/dialogs/Toasts.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/equipment/book/CollectBookMgr.h"
#include "scenes/meta/achieve/AchieveMgr.h"
#include "scenes/meta/attendance/AttendanceMgr.h"
#include "scenes/meta/events/EventMgr.h"
#include "scenes/meta/options/OptionMgr.h"
#include "scenes/meta/profile/MyInfoMgr.h"
#include "scenes/shop/offers/PassMgr.h"

namespace wl {

WL_ELEMENT(TopMgr);

namespace {

constexpr float Percent = 100;
/// How much lower a loss's banner stands than a catch's: under the fish that got away, beside what is said of it.
constexpr float LostDrop = 180;

} // namespace

void TopMgr::Bind(Layout& layout)
{
    _Label = {layout["Dia/Amount"], layout["Emerald/Amount"], layout["Level"], layout["ExpPercent"]};
    _Sprite = {layout["Profile"], layout["Dia/Icon"], layout["Emerald/Icon"], layout["Option"]};
    _Dot = {layout["Achieve/Dot"], layout["Mail/Dot"], layout["OptionDot"], layout["Event/Dot"], layout["Collect/Dot"]};
    _OptionPanel = layout["OptionPanel"];
    _MenuPanel = layout["MenuPanel"];
    // Toasts are asked to keep off these two buttons.
    for (const char* name : {"Mail", "Achieve"})
        ToastMgr::KeepClear(layout[name].As<Node>());
    _Lock = layout["Lock"];
    _ProgressBar = layout["Exp"];
    _LevelUp = layout["LevelUp"];
    _Banner = layout["Banner"];
    // SetTitle moves the banner for a loss. It works from this stored place, so the drops of
    // several losses do not add up.
    _BannerAt = _Banner->Position();
    _BannerDim = layout["BannerDim"];
    _BannerTitle = layout["BannerTitle"];
    _BannerHint = layout["BannerHint"];
    _TweenScale = layout["BannerPop"];
    _TweenFade = layout["BannerFade"];
    _TweenDim = layout["BannerDimFade"];
    // The end of the fade takes the banner away, so a caller of SetTitle need not call ResetTitle
    // itself.
    _TweenFade->_OnFinished = [this](Tween&) { ResetTitle(); };

    layout.OnClick("Option", &TopMgr::Click_Option);
    // The same toggle as the menu button: it shuts the panel only because the panel is open when
    // this is tapped.
    layout.OnClick("OptionClose", &TopMgr::Click_Option);
    layout.OnClick("Lock", &TopMgr::Click_Lock);
    layout.OnClick("Mail", &TopMgr::Click_Mail);
    layout.OnClick("Achieve", &TopMgr::Click_Achieve);
    layout.OnClick("Attendance", &TopMgr::Click_Attendance);
    layout.OnClick("Pass", &TopMgr::Click_Pass);
    layout.OnClick("Event", &TopMgr::Click_Event);
    layout.OnClick("Setting", &TopMgr::Click_Setting);
    layout.OnClick("Ranking", &TopMgr::Click_Ranking);
    layout.OnClick("Safe", &TopMgr::Click_Safe);
    layout.OnClick("News", &TopMgr::Click_News);
    layout.OnClick("Cafe", &TopMgr::Click_Cafe);
    layout.OnClick("MyInfo", &TopMgr::Click_MyInfo);
    layout.OnClick("Collect", &TopMgr::Click_Collect);
    layout.OnClick("Dia", &TopMgr::ToolTip_Dia);
    layout.OnClick("Emerald", &TopMgr::ToolTip_Emerald);
}

void TopMgr::Start()
{
    SetScreen();
    Item::AddListener(Item::Dia, *this, &TopMgr::ChangeItem1);
    Item::AddListener(Item::Emerald, *this, &TopMgr::ChangeItem7);
    Item::AddListener(Item::Exp, *this, &TopMgr::ChangeItem5);
    // The level needs its own listener besides the one for experience, because it also decides how
    // much experience is needed.
    Accumulate::AddListener(Stat::Cat_LevelUp, *this, &TopMgr::ChangeLV);
    Open();
}

void TopMgr::Update()
{
    DrawMenu();
    // The dots ask several parts of the model for their state, so they are redrawn only when the
    // pulse is due, unlike the menu.
    if (_Badges.IsDue())
        DrawDots();
}

void TopMgr::CatchUp()
{
    // Draws the dots without asking the pulse, so that they are current at once.
    DrawMenu();
    DrawDots();
}

void TopMgr::DrawMenu()
{
    // The menu stays open under a dialog that it opened, but shows only once that has closed: its buttons and the
    // menu button's close mark would stand beside the dialog's own.
    const float menu = PopupMgr::AnySheet() ? 0.0f : 1.0f;
    _OptionPanel->SetAlpha(menu);
    // With the panel shut the button stays visible even under a dialog. It fades only together
    // with an open panel.
    _Sprite.Option->GetNode().SetAlpha(_OptionPanel->IsActive() ? menu : 1.0f);
}

void TopMgr::DrawDots()
{
    if (!isActive())
        return;
    // Read once, because each answer lights its own dot and also counts towards the menu button's.
    const bool event = EventMission::GetRewardable();
    const bool collect = Badges::CollectBook();
    _Dot.Achieve->SetActive(Badges::Missions());
    _Dot.Mail->SetActive(Player::GetMailRedDot());
    // Open, the menu button closes the panel, whose own buttons then wear the dots it sums up.
    _Dot.Option->SetActive((event || collect) && !_OptionPanel->IsActive());
    _Dot.Event->SetActive(event);
    _Dot.Collect->SetActive(collect);
    // The lock stays until the Fire colleague has been recruited. A tap on it meanwhile gives only
    // a toast.
    _Lock->SetActive(!ColleagueType::IsRecruited(ColleagueType::Fire));
}

void TopMgr::SetScreen()
{
    _Sprite.Emerald->SetPicture(Item::GetTexture(Item::Emerald));
    _Sprite.Dia->SetPicture(Item::GetTexture(Item::Dia));
    Set_Profile();
}

void TopMgr::Set_Profile()
{
    _Sprite.Profile->SetPicture(Profile::GetTexture0(Player::GetProfile()));
}

void TopMgr::ChangeItem1()
{
    _Label.Dia->SetText(Format("{0:n0}", Item::GetValue(Item::Dia)));
}

void TopMgr::ChangeItem7()
{
    _Label.Emerald->SetText(Format("{0:n0}", Item::GetValue(Item::Emerald)));
}

void TopMgr::ChangeItem5()
{
    // Fractions are dropped before comparing, so a level is not announced early: 99.9 of 100
    // counts as 99, which shows 99% and no arrow.
    const auto exp = static_cast<float>(std::trunc(Item::GetValue(Item::Exp)));
    const auto need = static_cast<float>(EXP::GetEXP(Accumulate::GetData(Stat::Cat_LevelUp)));
    _ProgressBar->SetValue(exp / need);
    // Experience can exceed the need. At 150 of 100 the text stops at 100%, while the bar is
    // handed 1.5.
    _Label.Exp->SetText(Format("{0:0.##}%", std::clamp(exp * Percent / need, 0.0f, Percent)));
    // A full bar is a level the cat can take on the growth screen; the arrow says so beside the level it leaves.
    _LevelUp->SetActive(exp >= need && Accumulate::GetData(Stat::Cat_LevelUp) < EXP::GetCnt());
}

void TopMgr::ChangeLV()
{
    _Label.Level->SetText(CSVMgr::GetString("LV", Accumulate::GetData(Stat::Cat_LevelUp)));
    // The need follows from the level, so the bar, the percentage and the arrow are out of date as
    // soon as the level changes.
    ChangeItem5();
}

void TopMgr::SetTitle(std::string_view title)
{
    // The title is both the picture's name and the choice of layout. Only Failure gets the hint,
    // the dimmed scene and the lower place; another title is treated as a catch.
    _Banner->SetPicture(ResourceMgr::GetTexture("Common", title));
    _Banner->SetNaturalSize();
    const bool failed = title == Failure;
    _BannerTitle->SetText(CSVMgr::GetString(failed ? "Fail_Ttile" : "Landed_Title"));
    _BannerHint->SetActive(failed);
    _BannerDim->SetActive(failed);
    // Set for a catch too, which brings the banner back up after a loss. With a stored height of
    // 500, a loss stands at 320 and a catch at 500.
    _Banner->SetPosition({_BannerAt.x, failed ? _BannerAt.y - LostDrop : _BannerAt.y});
    _Banner->SetActive(true);
    // Restarted rather than resumed, so that a title set while the last one is still fading gets
    // its full time.
    _TweenScale->Restart();
    _TweenFade->Restart();
    _TweenDim->Restart();
}

void TopMgr::ResetTitle()
{
    // Hides both parts whichever kind of banner was up, so it does no harm when nothing is shown.
    _Banner->SetActive(false);
    _BannerDim->SetActive(false);
}

void TopMgr::Click_Option()
{
    PlayClick();
    // Taken before anything changes, so the picture, the report and the panel all follow the same
    // new state. Only opening is reported.
    const bool open = !_OptionPanel->IsActive();
    _Sprite.Option->SetSprite(open ? "lobby_newbut06" : "lobby_newbut05");
    if (open)
        AttributionMgr::Event(AttributionToken::OptionButton);
    _OptionPanel->SetActive(open);
}

void TopMgr::Click_Lock()
{
    PlayClick();
    Notice::ToastKey("Unlock_TopMgr");
}

void TopMgr::Click_Mail()
{
    PlayClick();
    NetworkMgr::SelectMail();
}

void TopMgr::Click_Achieve()
{
    PlayClick();
    AchieveMgr::Instance().Show();
}

void TopMgr::Click_Attendance()
{
    PlayClick();
    // Reports 1 at each call, so a call from other code counts just like a tap.
    CounterFacts::Report(Stat::Attendence_Check, 1);
    AttendanceMgr::Instance().Show();
}

void TopMgr::Click_Pass()
{
    PlayClick();
    PassMgr::Instance().Show();
}

void TopMgr::Click_Event()
{
    PlayClick();
    // Without a running event the tap ends in a toast, and it is not reported as an opening of the
    // event screen.
    if (EventList::GetProductID().empty()) {
        Notice::ToastKey("NotEvent");
        return;
    }
    AttributionMgr::Event(AttributionToken::EventButton);
    EventMgr::Instance().Show();
}

void TopMgr::Click_Setting()
{
    PlayClick();
    OptionMgr::Instance().Show();
}

void TopMgr::Click_Ranking()
{
    PlayClick();
    AttributionMgr::Event(AttributionToken::RankingButton);
    NetworkMgr::SelectRanking(Ranking::Stages);
}

void TopMgr::Click_Safe()
{
    PlayClick();
    AttributionMgr::Event(AttributionToken::SleepButton);
    // Only sends the signal. What follows is up to those who listen to it.
    SystemMgr::_OnSleep.Emit();
}

void TopMgr::Click_News()
{
    PlayClick();
    OrvekMgr::ShowPromotion(false);
}

void TopMgr::Click_Cafe()
{
    PlayClick();
    OrvekMgr::ShowCustomView(ConfigMgr::GetCafe());
}

void TopMgr::Click_MyInfo()
{
    PlayClick();
    MyInfoMgr::Instance().Show(MyInfoMgr::Stats);
}

void TopMgr::Click_Collect()
{
    PlayClick();
    CollectBookMgr::Instance().Show();
}

void TopMgr::ToolTip_Dia()
{
    ToolTipMgr::ShowAt(_Sprite.Dia->GetNode(), Resource(DataType::Item, Item::Dia));
}

void TopMgr::ToolTip_Emerald()
{
    ToolTipMgr::ShowAt(_Sprite.Emerald->GetNode(), Resource(DataType::Item, Item::Emerald));
}

} // namespace wl
