/// One of the cat's own skills, to enchant or to put into a slot.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class CatSkillCard;

class CatSkillMgr : public Popup<CatSkillMgr> {
public:
    void Show(int skillKey);

private:
    void Bind(Layout& layout) override;
    void SetScreen();
    void Click_Enchant();
    void Click_Equip();

    struct {
        Ref<Label> Enchant, Equip;
    } _Label;
    Ref<CatSkillCard> _Card;
    Ref<Button> _Enchant, _Equip;
    int _SkillKey = 0;
};

} // namespace wl
