#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/Steps.h"

namespace wl::pack {

void PackRigs(Job& job)
{
    MirrorFolder(job.Content() / "rigs", job.Builtin() / "rigs");
}

} // namespace wl::pack
