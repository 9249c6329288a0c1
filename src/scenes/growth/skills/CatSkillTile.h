/// A cat skill's picture in the frame of its grade; where the player's own is meant, also its level and copies.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class CatSkillTile : public Component {
public:
    void SetSkill(int key);
    /// The enchant level, and the copies held toward the next. Throws unless its layout gave it those.
    void SetProgress(int key);

private:
    void Bind(Layout& layout) override;

    struct {
        Ref<Label> Grade, Enchant, Copies;
    } _Label;
    struct {
        Ref<Sprite> Icon, Frame, Plate;
    } _Sprite;
    Ref<ProgressBar> _Slider;
    Ref<Node> _Passive, _Ready;
};

/// All that there is to read about a cat skill, as both detail screens show it.
class CatSkillCard : public Component {
public:
    /// With `owned`, at the player's enchant level.
    void SetSkill(int key, bool owned);

private:
    void Bind(Layout& layout) override;

    struct {
        Ref<Label> Name, TakeStat, TakeValue, Desc, CoolTime;
    } _Label;
    Ref<CatSkillTile> _Tile;
    Ref<Sprite> _Element;
};

} // namespace wl
