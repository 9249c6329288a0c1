/// Dims everything but the two cat-skill slots until the player has picked one. There is no other way out.
#pragma once

#include "engine/scene/Lift.h"
#include "scenes/core/Screen.h"
#include <list>

namespace wl {

class CatSkillEquipMgr : public Popup<CatSkillEquipMgr> {
public:
    void Show(int skillKey, const std::vector<Ref<Node>>& slots);
    void Click_Slot(int slot);

private:
    void Bind(Layout& layout) override;

    Ref<Node> _Holder;
    Ref<Sprite> _Icon;
    std::list<Lift> _Lifted;
    int _SkillKey = 0;
};

} // namespace wl
