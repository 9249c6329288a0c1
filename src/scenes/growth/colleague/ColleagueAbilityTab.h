/// A colleague's two ability lines and the time left on them, with the paid roll and the roll for a video.
#pragma once

#include "scenes/growth/colleague/ColleagueTab.h"
#include "scenes/growth/lines/StrongLineWarning.h"

namespace wl {

class ColleagueAbilityTab : public ColleagueTab {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetLine(int line);
    bool AbilityStep();
    void Set_Ability();
    void Click_AbilityAD();
    void Click_UnlockAbility();
    void Click_AbilityExtend();
    void Click_AbilityInfo();

    struct {
        Ref<Label> Time, Unlock;
    } _Label;
    std::vector<Ref<Label>> _Names, _Values;
    Ref<Node> _Lock;
    Ref<Button> _Extend;
    Ref<PriceButton> _Paid, _Free;
    StrongLineWarning _Warning;
};

} // namespace wl
