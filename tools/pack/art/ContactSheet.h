#pragma once

#include <filesystem>
#include <string_view>

namespace wl::pack {

class Job;

/// Draws the pictures of one art folder or one sheet side by side, each over its name, for a person to look over.
/// Only those whose name begins with `prefix` are shown.
void WriteContactSheet(Job& job, const std::filesystem::path& art, const std::filesystem::path& png,
                       std::string_view prefix);

} // namespace wl::pack
