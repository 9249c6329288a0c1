/*
 * Keeps one flag between presses. Warn sets it and acts on its old value: unset, it shows a toast
 * and drops the roll; set, it asks.
 */
#include "scenes/growth/lines/StrongLineWarning.h"

#include "model/core/Notice.h"
#include "scenes/core/dialogs/Confirm.h"

namespace wl {

void StrongLineWarning::Warn(std::string question, Action roll)
{
    if (std::exchange(_Check, true))
        Confirm(std::move(question), std::move(roll));
    else
        Notice::ToastKey("UI_Ability_msg_01");
}

} // namespace wl
