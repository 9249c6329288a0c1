/*
 * Renders the pictures of an art folder into entries, and writes entries as a zip archive with a
 * text index in front. The archive carries a fingerprint of its index and pixel file names, by
 * which WritePackFile sees that there is nothing to do. Entries name their pixel files by path, so
 * those files must still exist when the archive is closed.
 */
#include "pack/art/PackFile.h"

#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/art/Drawing.h"
#include "pack/art/Raster.h"
#include "pack/art/Sheet.h"

#include <fmt/format.h>
#include <zip.h>

namespace wl::pack {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// The archive's comment is the fingerprint of what it holds.
bool Holds(const fs::path& file, std::string_view fingerprint)
{
    // A file that is missing or is no zip opens as null and so counts as not holding the pictures.
    const Archive archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    return archive && zip_get_archive_comment(archive.get(), nullptr, 0) == fingerprint;
}

void Add(const Archive& archive, const std::string& name, zip_source_t* source)
{
    // With the present time instead, equal pictures would give different bytes.
    constexpr time_t FixedDate = 946'728'000;
    // A Unix file mode belongs in the upper 16 bits of the attributes.
    constexpr zip_uint32_t PlainFile = 0100644u << 16;
    const zip_int64_t index = source ? zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0)
        throw std::runtime_error(fmt::format("cannot pack {}: {}", name, zip_strerror(archive.get())));
    zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive.get(), index, FixedDate, 0);
    zip_file_set_external_attributes(archive.get(), index, 0, ZIP_OPSYS_UNIX, PlainFile);
}

} // namespace

std::vector<PackEntry> RenderFolder(Job& job, const std::string& folder)
{
    const fs::path art = job.Content() / "art";
    const std::vector<Drawing> drawings =
        ReadDrawings(job, folder, ListFiles(art / folder, ".svg"), ReadSharedSheets(job, art));
    // Each call fills only the slot of its own index, so the entries keep the order of the
    // drawings in whatever order the calls end.
    std::vector<PackEntry> entries(drawings.size());
    job.TryEach(drawings.size(), [&](std::size_t i) {
        const Drawing& drawing = drawings[i];
        const Raster raster = Rasterize(job, drawing);
        entries[i] = {drawing._Name,
                      fmt::format("{} {} {} {} {} {}", drawing._Width, drawing._Height, drawing._Density,
                                  fmt::join(drawing._Pivot, " "), fmt::join(drawing._Slice, " "), raster._Extents),
                      raster._Pixels};
    });
    // A picture that failed has left its slot empty, which shows in the missing name.
    std::erase_if(entries, [](const PackEntry& entry) { return entry._Name.empty(); });
    return entries;
}

void WritePackFile(const fs::path& file, std::span<const PackEntry> entries)
{
    std::string index, pixels;
    for (const PackEntry& entry : entries) {
        index += fmt::format("{} {}\n", entry._Name, entry._Description);
        // Names stand in for the pixels here, so no pixel file has to be read to find that the
        // pack is up to date.
        pixels += entry._Pixels.filename();
    }
    const std::string fingerprint = Fingerprint(index + pixels);
    if (Holds(file, fingerprint))
        return;

    fs::create_directories(file.parent_path());
    Archive archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive)
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    // The zero leaves the buffer with the caller. It is read only when the archive is closed, so
    // index must live and stay unchanged until then.
    Add(archive, "index", zip_source_buffer(archive.get(), index.data(), index.size(), 0));
    for (const PackEntry& entry : entries)
        Add(archive, entry._Name, zip_source_file(archive.get(), entry._Pixels.c_str(), 0, 0));
    zip_set_archive_comment(archive.get(), fingerprint.data(), static_cast<zip_uint16_t>(fingerprint.size()));
    // Only now are the sources read and the file written. After a failure the archive still
    // exists, so its error can be read and the deleter discards it.
    if (zip_close(archive.get()) != 0)
        throw std::runtime_error(fmt::format("{}: {}", file.string(), zip_strerror(archive.get())));
    static_cast<void>(archive.release()); // Closing has freed it.
}

} // namespace wl::pack
