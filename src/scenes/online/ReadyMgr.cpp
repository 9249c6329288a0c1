#include "scenes/online/ReadyMgr.h"

#include "model/core/PrefsMgr.h"
#include "model/core/SystemMgr.h"
#include "model/online/AttributionMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/ConfigMgr.h"
#include "model/online/OrvekMgr.h"

namespace wl {

WL_ELEMENT(ReadyMgr);

void ReadyMgr::Start()
{
    // The settings need the configuration's languages, and the texts the settings' choice among them.
    ConfigMgr::LoadConfig();
    PrefsMgr::LoadPrefs();
    CSVMgr::LoadSystemMsg();
    CSVMgr::LoadFilter();
    AttributionMgr::Init();
    SystemMgr::SetSystem();
    OrvekMgr::Init();
}

} // namespace wl
