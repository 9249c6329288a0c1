/// Shows what a pull has brought: the machine rattles, capsules fall out and burst. From here the player pulls again,
/// by hand or on and on. It outlives the scenes, since a video's pull may arrive in any of them.
#pragma once

#include "model/core/PowerFactor.h"
#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

class GachaLevelBar;

class GachaRewardMgr : public Popup<GachaRewardMgr> {
public:
    void Show(int gachaType, const std::vector<Resource>& results);
    void Click_Close() override;
    /// Puts the pulls and the price of a `GachaOption` on a button.
    static void SetPrice(PriceButton& button, int gachaType, int option);

private:
    void Bind(Layout& layout) override;
    void SetScreen();
    void SetControls();
    void ForwardEnd();
    Routine CreateItem();
    void PlaceScenery(int cards);
    void Destroy_Item();
    bool Pull(int option);
    Routine AutoStep();
    void SetAuto(bool isAuto);

    void Click_Gacha(int option);
    void Click_GachaAuto();
    void Click_StopAuto();

    struct {
        Ref<Node> Rattling, Cards, Controls, Stop, Auto;
    } _Obj;
    struct {
        Ref<PriceButton> Ten, Thirty;
    } _Button;
    struct {
        Ref<Sprite> Rattling, Resting, Currency;
    } _Sprite;
    Ref<Label> _Balance;
    Ref<GachaLevelBar> _LevelBar;
    Ref<Particles> _Burst, _Confetti;

    std::vector<Resource> _RewardArray;
    /// From the pull until the cards are laid out, so that the power toast follows the reveal.
    std::optional<PowerFactor::Hold> _PowerHold;
    RoutineHandle _CreateItem, _AutoStep;
    int _GachaType = 0;
    bool _isLaidOut = false;
    bool _isAuto = false;
};

} // namespace wl
