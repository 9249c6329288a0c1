/*
 * Reads the symbols of SVG sheets into Drawings, checking their attributes and having an Assembler
 * build the text of each. The shared sheets are read first and passed in, since any symbol may
 * refer to them. Each symbol is tried on its own, so one fault does not hide the next. A Drawing
 * holds copies of all it needs, and the sheet it came from may go.
 */
#include "pack/art/Drawing.h"

#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/art/Assembler.h"
#include "pack/art/Sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace wl::pack {
namespace {

constexpr float DefaultDensity = 1.5f;
constexpr float MaxPixels = 4000;

template <std::size_t Count>
std::array<float, Count> Numbers(const Sheet& sheet, pugi::xml_node node, const char* name)
{
    std::string text = node.attribute(name).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers)
        stream >> number;
    // Too few numbers fail the stream, and too many leave a word for rest. A missing attribute
    // reads as empty text and is refused too, so callers test for optional ones first.
    if (std::string rest; !stream || stream >> rest)
        sheet.Refuse(node, fmt::format("{} needs {} number(s)", name, Count));
    return numbers;
}

Drawing ReadDrawing(const std::string& folder, const Sheet& sheet, pugi::xml_node symbol,
                    const std::list<Sheet>& shared)
{
    const std::string id = symbol.attribute("id").value();
    // The name opens a line of the pack's index, where a blank ends it, and a slash parts it from
    // the folder.
    if (id.empty() || id.find_first_of(" /") != std::string::npos)
        sheet.Refuse(symbol, "a picture needs an id, without blanks or slashes");
    const auto [left, top, width, height] = Numbers<4>(sheet, symbol, "viewBox");
    if (width <= 0 || height <= 0)
        sheet.Refuse(symbol, "the viewBox is empty");

    Drawing drawing;
    drawing._Name = folder + "/" + id;
    drawing._File = sheet.File();
    drawing._Line = sheet.LineOf(symbol);
    drawing._Width = width;
    drawing._Height = height;
    const float density =
        symbol.attribute("data-density") ? Numbers<1>(sheet, symbol, "data-density")[0] : DefaultDensity;
    if (density <= 0)
        sheet.Refuse(symbol, "data-density must be above 0");
    // The longer side is held to 4000 pixels: a viewBox 8000 wide gets a density of 0.5 instead of
    // 1.5.
    drawing._Density = std::min(density, MaxPixels / std::max(width, height));
    if (symbol.attribute("data-pivot")) {
        const auto [x, y] = Numbers<2>(sheet, symbol, "data-pivot");
        // SVG counts y downwards and the pivot upwards. In the viewBox "0 0 100 50" a data-pivot
        // of "25 50" becomes 0.25 and 0, on the bottom edge.
        drawing._Pivot = {(x - left) / width, 1 - (y - top) / height};
    }
    if (symbol.attribute("data-slice"))
        drawing._Slice = Numbers<4>(sheet, symbol, "data-slice");
    if (const auto [l, t, r, b] = drawing._Slice; l + r > width || t + b > height)
        sheet.Refuse(symbol, "the borders of data-slice overlap");
    drawing._Svg = Assembler(sheet, shared).Assemble(symbol);
    return drawing;
}

} // namespace

std::list<Sheet> ReadSharedSheets(Job& job, const fs::path& artFolder)
{
    std::list<Sheet> sheets;
    // A faulty shared sheet is left out, and symbols that refer to its pieces then fail in their
    // turn.
    for (const fs::path& file : ListFiles(artFolder / "shared", ".svg"))
        job.Try([&] { sheets.emplace_back(file); });
    return sheets;
}

std::vector<Drawing> ReadDrawings(Job& job, const std::string& folder, const std::vector<fs::path>& files,
                                  const std::list<Sheet>& shared)
{
    std::vector<Drawing> drawings;
    const auto add = [&](Drawing drawing) {
        // Names must be unique across all sheets of the folder, as they become entries of one
        // archive. The first one stays and the later one is refused.
        const auto twin = std::ranges::find(drawings, drawing._Name, &Drawing::_Name);
        if (twin != drawings.end())
            throw ContentError(
                drawing._File, drawing._Line,
                fmt::format("{} is also drawn at {}:{}", twin->_Name, twin->_File.string(), twin->_Line));
        drawings.push_back(std::move(drawing));
    };
    for (const fs::path& file : files) {
        // The outer try is for a sheet that cannot be read, the inner one for a single symbol.
        job.Try([&] {
            const Sheet sheet(file);
            for (const pugi::xml_node symbol : sheet.Root().children("symbol"))
                job.Try([&] { add(ReadDrawing(folder, sheet, symbol, shared)); });
        });
    }
    return drawings;
}

} // namespace wl::pack
