/// An unfolded list of filters, which hides itself when tapped: `<Pressable class="FilterList">`.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class FilterList : public Component {
    void Bind(Layout& layout) override;
    void OnClick();
};

} // namespace wl
