/// Paying for one enchant level, of whichever kind of equipment.
#pragma once

#include "model/core/Notice.h"
#include "model/core/Resource.h"

namespace wl {

/// Pays and calls `onPaid`, or tells the player why not. The price is a copy, since `onPaid` may replace the caller's.
inline bool BuyEnchant(bool atLimit, Resource cost, Action onPaid)
{
    if (atLimit) {
        Notice::ToastKey("UI_inventory_msg_02");
        return false;
    }
    if (!cost.Check(true))
        return false;
    cost.Use(std::move(onPaid));
    return true;
}

} // namespace wl
