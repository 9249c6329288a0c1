/// Everything that the cat wears or has with it. An empty slot shows nothing; a tap on a full one gives its tooltip.
#pragma once

#include "scenes/meta/profile/MyInfoTab.h"

namespace wl {

class EquipmentCell;

class WornTab : public MyInfoTab {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void SetColleague(int key);

    Ref<EquipmentCell> _FishingRod, _Guardian;
    Ref<RewardItem> _Skin, _FishingRodSkin;
    std::vector<Ref<RewardItem>> _Treasures;
    std::vector<Ref<Sprite>> _Colleagues;
    Ref<DynamicScroll> _Artifacts, _Zodiac, _Skills;
};

class SkillInfoItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void OnClick();

    Ref<Sprite> _Icon;
    Ref<Label> _Level;
    int _Skill = 0;
};

class ZodiacInfoItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void ToolTip_Zodiac();

    Ref<RewardItem> _Cell;
    Ref<Label> _Level;
};

} // namespace wl
