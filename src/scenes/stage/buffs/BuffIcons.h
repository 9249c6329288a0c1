/// The stage's row of icons for the first few active buffs. It also notices when any buff runs out.
#pragma once

#include "scenes/core/Screen.h"
#include "scenes/core/kit/Redraw.h"

namespace wl {

class BuffShowItem : public Component {
public:
    void SetItem(int key);
    void DrawTime();

private:
    void Bind(Layout& layout) override;
    void OnClick();

    Ref<Sprite> _Icon;
    Ref<Label> _TimeLeft;
    int _BuffKey = 0;
    Drawn<std::int64_t> _Seconds;
};

class BuffIcons : public Component {
public:
    /// Redraws the icons and recomputes the combat power.
    void SetBuffItem();

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;

    std::vector<Ref<BuffShowItem>> _BuffItem;
    std::vector<int> _BuffList;
    Pulse _Countdown;
};

} // namespace wl
