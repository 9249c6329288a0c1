#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/Steps.h"

namespace wl::pack {

void PackLayouts(Job& job)
{
    MirrorFolder(job.Content() / "layouts", job.Builtin() / "layouts");
}

} // namespace wl::pack
