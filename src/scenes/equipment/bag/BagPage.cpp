/*
 * Finds the lists by their widget's type, so a page need not register them.
 */
#include "scenes/equipment/bag/BagPage.h"

#include "scenes/core/DynamicScroll.h"

namespace wl {

void BagPage::ResetScroll()
{
    GetNode().ForEach([](Node& node) {
        if (auto* list = dynamic_cast<DynamicScroll*>(node.GetWidget()))
            list->Clear();
    });
}

} // namespace wl
