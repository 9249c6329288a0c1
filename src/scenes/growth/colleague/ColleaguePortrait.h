/// A colleague's picture on the colour of its element, with its level, name and transcendence.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ColleaguePortrait : public Component {
public:
    /// As it is now.
    void Set(int key);
    void Set(int key, int transcendence);

private:
    void Bind(Layout& layout) override;

    Ref<Sprite> _Ground, _Picture;
    Ref<Label> _Name, _Transcendence;
};

} // namespace wl
