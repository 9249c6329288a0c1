/// Turns the sources under content/tables into the plain tables that the game loads: comments are dropped, "for" blocks
/// are repeated and {expressions} are worked out with the names of curves.txt. docs/content.md describes the notation.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wl::pack {

/// A line of text, and the number of the line of the source file that it came from.
struct SourceLine {
    int _Number;
    std::string _Text;
};

struct GeneratedTable {
    /// The game-data file's name, such as "stage".
    std::string _Name;
    std::filesystem::path _Source;
    std::string _Header;
    std::vector<SourceLine> _Rows;

    /// The header and the rows, a line each.
    std::string Text() const;
};

/// Every *.csv below the folder, in order of name. A fault in a source is thrown as an error with its file and line.
std::vector<GeneratedTable> GenerateTables(const std::filesystem::path& folder);

} // namespace wl::pack
