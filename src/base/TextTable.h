// The file format of localised texts, which the packer checks and the game loads: a header that names the languages,
// then a key and its texts on each row, with quoted cells and "\n" for a line break.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wl {

struct TextRow {
    int _Line; ///< Where the row begins, from 1.
    std::vector<std::string> _Cells;
};

/// Every row, the header included; empty lines make none.
std::vector<TextRow> ParseTextTable(std::string_view text);

} // namespace wl
