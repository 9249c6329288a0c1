// The sentence that tells of another player's luck.
#pragma once

#include <optional>
#include <string>

namespace wl {

struct BoardNotice;

/// Nothing for a kind or a value that names nothing: any peer can send a notice. Show the text literally.
std::optional<std::string> GetBoardText(const BoardNotice& notice);

} // namespace wl
