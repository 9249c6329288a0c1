/// The growth panel's tab of cat skills: the two slots, the total level, and the skills owned.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class CatSkillTile;

class CatSkillTab : public SingleTon<CatSkillTab> {
public:
    void SetCatSkillTab();
    /// Puts a skill, or 0 for none, into a slot here and on the skill bar.
    void Equip(int slot, int key);
    int GetCatSkill(int num) const { return _CatSkillList.at(num); }
    /// The slot picker borrows them.
    const std::vector<Ref<Node>>& GetSlots() const { return _Slots; }

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetCatSkillLabel();
    void SetCatSkill();
    void Click_Slot(int slot);
    void Click_SkillGacha();
    void Click_SkillUpgrade();

    struct {
        Ref<Label> Stat, Value, Level, Progress;
    } _Label;
    struct {
        Ref<Node> Upgrade, Gacha;
    } _Dot;
    std::vector<Ref<Node>> _Slots, _Locks, _Targets;
    std::vector<Ref<Sprite>> _Icons;
    Ref<ProgressBar> _ExpBar;
    Ref<DynamicScroll> _List;
    std::vector<int> _CatSkillList;
};

class CatSkillItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void OnClick();

    Ref<CatSkillTile> _Tile;
    Ref<Node> _Equipped, _Dot;
    int _SkillKey = 0;
};

} // namespace wl
