/// A skill on its colleague's detail screen, where it is levelled with that colleague's stones.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class SkillListItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    bool LevelUp();
    void ToolTip_Cost();

    struct {
        Ref<Label> Name, Level, Desc, Price, Caption, Unlock;
    } _Label;
    struct {
        Ref<Sprite> Skill, Stone;
    } _Texture;
    Ref<Button> _Button;
    Ref<Node> _Lock;
    int _SkillNum = 0;
    int _Stone = 0;
};

} // namespace wl
