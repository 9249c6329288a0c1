/*
 * Loads each rig, effect and clip file under Try to collect its faults, then mirrors the folder
 * whether or not any failed.
 */
#include "engine/animation/Animations.h"
#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/Steps.h"

namespace wl::pack {

void PackRigs(Job& job)
{
    for (std::string_view folder : Animations::Folders) {
        for (const fs::path& file : ListFiles(job.Content() / folder, ".xml"))
            job.Try([&] { Animations::Load(file); });
        MirrorFolder(job.Content() / folder, job.Builtin() / folder);
    }
}

} // namespace wl::pack
