/// Where things are on this machine.
#pragma once

#include <filesystem>

namespace wl {

/// The player's data: whiskerline under $XDG_DATA_HOME, or under ~/.local/share.
std::filesystem::path DefaultDataFolder();
/// The packed content, share/whiskerline beside the running program's bin. It holds `builtin` and `served`.
std::filesystem::path ShareFolder();

} // namespace wl
