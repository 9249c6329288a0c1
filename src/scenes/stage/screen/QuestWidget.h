/// Shows one goal with its progress and reward. Its button claims the reward, or leads to where the goal is advanced.
/// During the first two tasks a pointer and a bubble bring a new player to it.
#pragma once

#include "model/stage/Quest.h"
#include "scenes/core/Screen.h"
#include "scenes/core/kit/Redraw.h"

namespace wl {

class QuestWidget : public Component {
public:
    /// What it shows of its task only shows, so undrawn it waits for the next drawn frame.
    QuestWidget() { StepOnlyWhenDrawn(UpdatePhase); }

    /// What points at the boss button when the first task is tapped.
    void SetStageClearHint(Ref<Node> hint) { _Obj.StageClearHint = std::move(hint); }

    void SetGuideQuest();
    void StopListening();

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;
    void CatchUp() override;
    void PlaceInfo();
    void DrawPointer();

    void Change();
    void DrawClaimable();
    void Claim();
    void Navigate();
    /// Explains the task at the first tap that follows the pointer; true if it did.
    bool ShowInfo(std::string_view key);

    void Click_GuideQuest();
    void Click_GuideInfo();
    void ToolTip_Quest();

    struct {
        Ref<Label> Title, Goal, Progress, Amount, Info;
    } _Label;
    struct {
        Ref<Node> Claimable, Pointer, InfoBubble, StageClearHint, Done;
    } _Obj;
    Ref<Sprite> _Button, _RewardIcon;
    Ref<Node> _AmountPlate;
    Vec2 _IconOverAmount; ///< Where the picture stands while an amount is shown under it.
    Vec2 _IconWithAmount; ///< The picture's size while an amount is shown under it.
    Vec2 _GoalAt;         ///< Where the goal stands as laid out, on one line.
    Ref<ProgressBar> _ProgressBar;

    Quest _Quest;
    Resource _Reward;
    Pulse _Badge;
    bool _InfoShown = false;
};

} // namespace wl
