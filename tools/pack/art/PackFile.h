#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace wl::pack {

class Job;

/// A rendered picture, ready to go into a pack.
struct PackEntry {
    std::string _Name;
    std::string _Description; ///< Its line of the index, after the name.
    std::filesystem::path _Pixels;
};

/// Renders the pictures of art/<folder>. Faulty ones are reported to the job and left out.
std::vector<PackEntry> RenderFolder(Job& job, const std::string& folder);

/// Writes the zip archive that the engine's `PicturePack` reads, unless it already holds just these pictures.
/// The same pictures always give the same bytes, so a bundle is fetched again only when it has changed.
void WritePackFile(const std::filesystem::path& file, std::span<const PackEntry> entries);

} // namespace wl::pack
