#include "engine/layout/LayoutLibrary.h"
#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/Steps.h"

namespace wl::pack {

void PackLayouts(Job& job)
{
    // The classes that layouts name are the game's, so `playtest check` does the rest of the checking.
    LayoutLibrary().Load(job.Content() / "layouts");
    MirrorFolder(job.Content() / "layouts", job.Builtin() / "layouts");
}

} // namespace wl::pack
