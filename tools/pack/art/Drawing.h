#pragma once

#include <array>
#include <filesystem>
#include <list>
#include <string>
#include <vector>

namespace wl::pack {

class Job;
class Sheet;

/// One picture of a sheet as an SVG document that stands alone: it holds just the pieces that it uses, in its colours.
struct Drawing {
    std::string _Name; ///< "Folder/name".
    std::filesystem::path _File;
    int _Line = 0;
    float _Width = 0, _Height = 0;
    float _Density = 0;                      ///< Pixels a unit.
    std::array<float, 2> _Pivot{0.5f, 0.5f}; ///< As a fraction of the size, from the bottom left.
    std::array<float, 4> _Slice{};           ///< Left, top, right, bottom.
    std::string _Svg;
};

/// The sheets of art/shared, on which every other sheet may draw.
std::list<Sheet> ReadSharedSheets(Job& job, const std::filesystem::path& artFolder);

/// The pictures of these sheets, which lie in `folder`. Faulty ones are reported to the job and left out.
std::vector<Drawing> ReadDrawings(Job& job, const std::string& folder, const std::vector<std::filesystem::path>& files,
                                  const std::list<Sheet>& shared);

} // namespace wl::pack
