/// A colleague's picture on the colour of its element, with its level, name and transcendence. A layout that gives the
/// level a label of its own shows the name alone beside it, so that a narrow column never breaks the name for the
/// level.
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
    Ref<Label> _Name, _Level, _Transcendence;
};

} // namespace wl
