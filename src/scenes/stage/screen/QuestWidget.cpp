#include "scenes/stage/screen/QuestWidget.h"

#include "model/core/Guide.h"
#include "model/core/Player.h"
#include "scenes/core/Kit.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/core/dialogs/Toasts.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/stage/screen/QuestJump.h"

namespace wl {

WL_ELEMENT(QuestWidget);

namespace {

constexpr Color ClaimableText = Color::Hex(0x6B3A00);
/// The tip keeps this far from the card, and from the window's edge.
constexpr float InfoGap = 8, InfoMargin = 20;
/// How far the tip, which stands above the card's row, reaches on over the card's top, short of the fish's water.
constexpr float InfoOverCard = 70;
/// How much lower a goal stands that wraps to two lines: centred in its box they would lie close under the tag, and
/// lowered this far they keep about the gap from it that one line keeps, and still a gap above the bar.
constexpr float WrappedGoalDrop = 5;
/// A reward with no amount, such as a portrait or an outfit, has the whole tile for its picture, short of its frame.
constexpr float AloneIconSize = 64;

} // namespace

void QuestWidget::Bind(Layout& layout)
{
    _Label = {layout["Title"], layout["Goal"], layout["Progress"], layout["Amount"], layout["Info"]};
    _AmountPlate = layout["AmountPlate"];
    _Obj.Claimable = layout["Claimable"];
    _Obj.Pointer = layout["Pointer"];
    PowerToastMgr::GivesWayTo(*_Obj.Pointer);
    _Obj.InfoBubble = layout["GuideInfo"];
    _Obj.Done = layout["Done"];
    _Button = layout["GuideQuest"];
    _RewardIcon = layout["RewardIcon"];
    _IconOverAmount = _RewardIcon->GetNode().Position();
    _IconWithAmount = _RewardIcon->GetNode().Size();
    _GoalAt = _Label.Goal->GetNode().Position();
    _ProgressBar = layout["Bar"];
    layout.OnClick("GuideQuest", &QuestWidget::Click_GuideQuest);
    layout.OnClick("GuideInfo", &QuestWidget::Click_GuideInfo);
    layout.OnClick("Reward", &QuestWidget::ToolTip_Quest);
}

void QuestWidget::Awake()
{
    Guide::_OnQuestClaimable.Connect(*this, &QuestWidget::SetGuideQuest);
    Guide::_OnPointerDue.Connect(*this, [this] { _Obj.Pointer->SetActive(true); });
}

void QuestWidget::Update()
{
    if (_Badge.IsDue())
        DrawClaimable();
    if (_Obj.InfoBubble->IsActive())
        PlaceInfo();
    DrawPointer();
}

void QuestWidget::CatchUp()
{
    DrawClaimable();
    if (_Obj.InfoBubble->IsActive())
        PlaceInfo();
    DrawPointer();
}

void QuestWidget::DrawPointer()
{
    // A dialog in front takes every press, so the pointer waits unseen for it to close, and stays due all the while.
    _Obj.Pointer->SetAlpha(PopupMgr::AnySheet() ? 0.0f : 1.0f);
}

void QuestWidget::PlaceInfo()
{
    // The tip lies beside the card, in the open water of the other half: left of it where the card keeps to the right,
    // and right of it while a panel has lifted the card to the left.
    Node& bubble = *_Obj.InfoBubble;
    Placement placement = bubble.GetPlacement();
    // On the open side it reaches to the window's margin, from wherever the card stands.
    const Rect card = GetNode().WorldBounds();
    const float width = GetNode().Size().x, over = width + InfoGap - InfoOverCard;
    const bool right = GetNode().WorldPosition().x < 0;
    placement._Left = right ? over : InfoMargin - ScreenWidth / 2 - card._Min.x;
    placement._Right = right ? card._Max.x + InfoMargin - ScreenWidth / 2 : over;
    if (placement._Left != bubble.GetPlacement()._Left)
        bubble.SetPlacement(placement);
}

void QuestWidget::SetGuideQuest()
{
    StopListening();
    _Quest = Quest::Choose();
    ChangeListener<std::string>::AddListener(_Quest.GetKey(), *this, &QuestWidget::Change);
    _Label.Title->SetKey(_Quest.GetTitleKey());
}

void QuestWidget::StopListening()
{
    ChangeListener<std::string>::RemoveListener(_Quest.GetKey(), *this, &QuestWidget::Change);
}

void QuestWidget::Change()
{
    const Quest::Progress progress = _Quest.GetProgress();
    _Reward = progress._Reward;
    _Label.Goal->SetText(progress._Info);
    const bool wrapped = _Label.Goal->Laid().LineCount() > 1;
    _Label.Goal->GetNode().SetPosition(_GoalAt - Vec2(0, wrapped ? WrappedGoalDrop : 0));
    _Label.Progress->SetText(Format("{0} / {1}", progress._Value, progress._Goal));
    _Label.Amount->SetText(_Reward.GetString());
    const bool amount = !_Label.Amount->Text().empty();
    _AmountPlate->SetActive(amount);
    // The picture stands above the amount's band, or fills its tile when there is no amount.
    _RewardIcon->GetNode().SetPosition(amount ? _IconOverAmount : Vec2{_IconOverAmount.x, 0});
    _RewardIcon->GetNode().SetSize(amount ? _IconWithAmount : Vec2{AloneIconSize, AloneIconSize});
    _RewardIcon->SetPicture(_Reward.GetTexture());
    _ProgressBar->SetValue(progress._Value / progress._Goal);
    _Obj.Done->SetActive(progress._Value >= progress._Goal);
    DrawClaimable();
}

void QuestWidget::DrawClaimable()
{
    const bool claimable = _Quest.GetRewardable();
    _Obj.Claimable->SetActive(claimable);
    _Button->SetSprite(claimable ? "Q_but_clear" : "Q_but");
    _Label.Goal->SetColor(claimable ? ClaimableText : Palette::Text);
}

void QuestWidget::Click_GuideQuest()
{
    PlayClick();
    if (_Quest.GetRewardable())
        Claim();
    else
        Navigate();
}

void QuestWidget::Claim()
{
    _Obj.Pointer->SetActive(Player::GetGuideLV() == Guide::ClearStageTask);
    const Quest claimed = _Quest; // Its reward may finish another, which then takes its place.
    Notice::Reward(claimed.Claim());
    SetGuideQuest();
}

void QuestWidget::Navigate()
{
    const Stat target = _Quest.GetTarget();
    if (target == Stat::StageClear && Player::GetGuideLV() == Guide::ClearStageTask) {
        if (!ShowInfo("Guide_Info01"))
            _Obj.StageClearHint->SetActive(true);
    } else if (target != Stat::atk || Player::GetGuideLV() != Guide::RaiseAttackTask || !ShowInfo("Guide_Info02")) {
        JumpToQuestTarget(target);
    }
}

bool QuestWidget::ShowInfo(std::string_view key)
{
    _InfoShown = _Obj.Pointer->IsActive() && !_InfoShown;
    _Obj.Pointer->SetActive(false);
    _Obj.InfoBubble->SetActive(_InfoShown);
    _Label.Info->SetKey(key);
    return _InfoShown;
}

void QuestWidget::Click_GuideInfo()
{
    PlayClick();
    _Obj.Pointer->SetActive(true);
    _Obj.InfoBubble->SetActive(false);
}

void QuestWidget::ToolTip_Quest()
{
    ToolTipMgr::ShowAt(_RewardIcon->GetNode(), _Reward);
}

} // namespace wl
