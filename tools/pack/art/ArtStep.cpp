/*
 * Renders each folder of SVG sheets under art into one .pack file, then passes the packs just made
 * to RemoveAllBut as the ones to keep.
 */
#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/Steps.h"
#include "pack/art/PackFile.h"

namespace wl::pack {

void PackArt(Job& job)
{
    const fs::path art = job.Content() / "art", textures = job.Builtin() / "textures";
    std::set<std::string> folders;
    for (const fs::path& sheet : ListFiles(art, ".svg"))
        folders.insert(*sheet.lexically_relative(art).begin());
    // Shared sheets only lend pieces to other sheets, so they get no pack.
    folders.erase("shared");

    std::set<fs::path> packs;
    for (const std::string& folder : folders) {
        const fs::path pack = textures / (folder + ".pack");
        WritePackFile(pack, RenderFolder(job, folder));
        packs.insert(pack);
    }
    RemoveAllBut(textures, packs);
}

} // namespace wl::pack
