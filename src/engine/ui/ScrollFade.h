/// Shades one end of the list beside it while the list goes on past that end, and fades away as the list arrives
/// there, so that a list that fits, or has come to its end, shows its rows whole.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class ScrollView;

class ScrollFade : public Component {
protected:
    /// `edge`: the list's head (its top, or left) or its foot.
    void Load(Attributes& attributes) override;
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    /// The first shown list among its node's siblings.
    ScrollView* List() const;
    void Follow();

    bool _Head = false;
};

} // namespace wl
