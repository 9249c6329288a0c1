/// A colleague's skills to level, and the way to the screen that equips them.
#pragma once

#include "scenes/growth/colleague/ColleagueTab.h"

namespace wl {

class ColleagueSkillTab : public ColleagueTab {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Click_EquipSkill();

    Ref<DynamicScroll> _List;
};

} // namespace wl
