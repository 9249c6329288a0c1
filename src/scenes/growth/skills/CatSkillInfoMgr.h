/// A cat skill as the collection book shows it, whatever the player has of it.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class CatSkillCard;

class CatSkillInfoMgr : public Popup<CatSkillInfoMgr> {
public:
    void Show(int skillKey);

private:
    void Bind(Layout& layout) override;

    Ref<CatSkillCard> _Card;
};

} // namespace wl
