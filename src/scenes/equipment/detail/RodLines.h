/// A rod's three lines of extra stats: rolled, not rolled yet, or closed at its grade. Where the layout gives them
/// locks, it shows those too.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class RodLines : public Component {
public:
    void SetItem(int rod);

private:
    struct Line {
        Ref<Node> _Rolled, _Empty, _Closed;
        Ref<Label> _Name, _Value;
        Ref<Sprite> _Lock;
    };

    void Bind(Layout& layout) override;

    std::vector<Line> _Lines;
    Ref<Node> _StrongKey;
};

} // namespace wl
