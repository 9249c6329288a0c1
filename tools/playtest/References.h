/// Key shots kept as small pictures beside the tours, so that a tour sees a change of look as it sees cut text. A tour
/// marks one with `shot NAME reference`; the pictures are those of English and the first seed, and are compared only
/// there. After a change of look that is meant, `playtest --renew-references tour FILE...` writes them anew.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace wl {
struct Image;
}

namespace wl::playtest {

/// A quarter of the frame each way: small enough to keep in the repository, and blind to how a renderer smooths an
/// edge.
Image Thumbnail(const Image& frame);

/// What keeps the frame from passing for its reference, if anything. A colour may be off by `Tolerance` and a share
/// `Spread` of the pixels may differ more: the sparkles and the water move, and a software renderer rounds its own way.
std::optional<std::string> CompareWithReference(const Image& frame, const std::filesystem::path& reference);
/// Writes the frame's thumbnail as the reference.
void RenewReference(const Image& frame, const std::filesystem::path& reference);

} // namespace wl::playtest
