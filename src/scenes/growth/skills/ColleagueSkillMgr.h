/// Places the colleagues' skills on the skill bar, in four presets.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ColleagueSkillMgr : public Popup<ColleagueSkillMgr> {
public:
    void Show();
    void Click_Close() override;

    /// The skill in a cell of the grid.
    int GetSkill(int cell) const;
    int GetSelected() const { return _Selected; }
    void SetSkillInfo(int skill);

    /// What the tutorial points at. The row must be in view.
    Node& GetSkillTransform(int list, int row) const;
    Node& GetEquipButton() const { return *_EquipButton; }
    Node& GetCloseButton() const { return *_CloseButton; }

private:
    void Bind(Layout& layout) override;
    void SetScreen();
    void SetScroll();
    void SetSkill(int slot);
    void SetPresetTab(bool reset);
    void SkillTab(int slot, int skill, bool reset);

    void Click_PresetTab(int preset);
    void Click_SkillTab(int slot);
    void Click_Equip();
    void Click_LvUp();

    struct {
        Ref<Label> Level, Desc, Name;
    } _Label;
    Ref<Sprite> _Icon;
    std::vector<Ref<Label>> _SlotLevels;
    std::vector<Ref<Sprite>> _SlotIcons, _SlotLocks;
    std::vector<Ref<Node>> _SlotHints; ///< The element that an open, empty slot takes.
    Ref<TabStrip> _Presets;
    Ref<Node> _EquipButton, _CloseButton;
    std::vector<std::vector<int>> _SkillList; ///< By column.
    int _Selected = 0;
};

/// A cell of the grid.
class SkillItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void OnClick();

    Ref<Sprite> _Icon;
    Ref<Node> _Lock, _Equipped, _Selected;
    int _SkillNum = 0;
};

} // namespace wl
