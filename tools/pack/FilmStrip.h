/// Draws moments of an animation side by side, as the game would draw them, to judge it without playing.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace wl::pack {

/// `share` is the packer's output. The words are those of `pack film`.
void WriteFilmStrip(const std::filesystem::path& share, const std::filesystem::path& png,
                    std::span<const std::string_view> words);

} // namespace wl::pack
