/*
 * Wires the quit dialog's two buttons: one opens the store page, the other closes the dialog and
 * quits.
 */
#include "scenes/core/dialogs/QuitMgr.h"

#include "engine/Application.h"
#include "model/online/ConfigMgr.h"
#include "model/online/NetworkMgr.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(QuitMgr);

void QuitMgr::Bind(Layout& layout)
{
    layout.OnClick("Review", &QuitMgr::Click_Review);
    layout.OnClick("Accept", &QuitMgr::Click_Accept);
}

void QuitMgr::Click_Review()
{
    PlayClick();
    Application::OpenURL(ConfigMgr::GetStore());
}

void QuitMgr::Click_Accept()
{
    Click_Close();
    // Quit is handed over as a callback, so Drain decides when it runs.
    NetworkMgr::Drain(SystemMgr::Quit);
}

} // namespace wl
