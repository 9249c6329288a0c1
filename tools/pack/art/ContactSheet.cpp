/*
 * Draws the chosen pictures with their names into one PNG. WriteContactSheet reads the drawings,
 * lowers the zoom until Arrange can set them within the wanted height, and then draws each into
 * the cell of the same index. The cells must therefore come from the same list of drawings, after
 * the prefix has thinned it out.
 */
#include "pack/art/ContactSheet.h"

#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/art/Drawing.h"
#include "pack/art/Raster.h"
#include "pack/art/Sheet.h"

#include <algorithm>
#include <cmath>

namespace wl::pack {
namespace {

constexpr int SheetWidth = 1600;
constexpr double WantedHeight = 1400;
constexpr double MaxZoom = 2, MinZoom = 0.1, ZoomStep = 0.95;
constexpr double Gap = 10, LabelHeight = 18, LabelSize = 13, LabelLetterWidth = 7.2;

struct Cell {
    double _X, _Y, _Width, _Height;
};

std::string BareName(const Drawing& drawing)
{
    // Without a slash, find gives npos, and npos + 1 is 0, so the whole name is returned.
    return drawing._Name.substr(drawing._Name.find('/') + 1);
}

/// Sets the pictures in rows, like words, and gives the height that they take.
double Arrange(const std::vector<Drawing>& drawings, double zoom, std::vector<Cell>& cells)
{
    constexpr double AlwaysLegible = 96;
    cells.clear();
    double x = Gap, y = Gap, bottom = 0;
    for (const Drawing& drawing : drawings) {
        // A low zoom does not shrink a picture below 96 pixels on its longer side, or below its
        // own size if that is smaller. One of 200 by 100 keeps a scale of at least 0.48, which
        // makes it 96 by 48.
        const double legible = std::min(1.0, AlwaysLegible / std::max(drawing._Width, drawing._Height));
        const double scale = std::min(std::max(zoom, legible), (SheetWidth - 2 * Gap) / drawing._Width);
        const double width = std::ceil(drawing._Width * scale), height = std::ceil(drawing._Height * scale);
        // A long name may need more room than its picture, and would otherwise run into the next
        // label.
        const double room = std::max(width, std::ceil(LabelLetterWidth * BareName(drawing).size()));
        if (x + room + Gap > SheetWidth) {
            x = Gap;
            y = bottom;
        }
        cells.push_back({x, y, width, height});
        x += room + Gap;
        bottom = std::max(bottom, y + height + LabelHeight + Gap);
    }
    return bottom;
}

void DrawCell(const Pen& pen, const Drawing& drawing, const Cell& cell)
{
    cairo_set_source_rgb(pen.get(), 0.56, 0.58, 0.70);
    cairo_rectangle(pen.get(), cell._X, cell._Y, cell._Width, cell._Height);
    cairo_fill(pen.get());
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    cairo_move_to(pen.get(), cell._X, cell._Y + cell._Height + LabelSize + 1);
    cairo_show_text(pen.get(), BareName(drawing).c_str());
    // Showing text leaves a current point behind, which must not become part of the picture's
    // path.
    cairo_new_path(pen.get());
    Render(drawing, pen, cell._X, cell._Y, cell._Width, cell._Height);
}

} // namespace

void WriteContactSheet(Job& job, const fs::path& art, const fs::path& png, std::string_view prefix)
{
    // The folder's name goes into the pictures' names, so a path such as "." has to be resolved
    // first.
    const fs::path source = fs::canonical(art);
    const bool isFolder = fs::is_directory(source);
    const fs::path folder = isFolder ? source : source.parent_path();
    std::vector<Drawing> drawings =
        ReadDrawings(job, folder.filename(), isFolder ? ListFiles(source, ".svg") : std::vector{source},
                     ReadSharedSheets(job, folder.parent_path()));
    std::erase_if(drawings, [&](const Drawing& drawing) { return !BareName(drawing).starts_with(prefix); });
    if (drawings.empty())
        throw std::runtime_error(art.string() + " has no such pictures");

    std::vector<Cell> cells;
    double zoom = MaxZoom;
    // The wanted height is no hard limit: once the zoom has reached its minimum, the sheet grows
    // as tall as the rows need.
    while (Arrange(drawings, zoom, cells) > WantedHeight && zoom > MinZoom)
        zoom *= ZoomStep;

    const Surface surface = MakeSurface(SheetWidth, static_cast<int>(Arrange(drawings, zoom, cells)));
    const Pen pen = MakePen(surface);
    cairo_set_source_rgb(pen.get(), 0.36, 0.37, 0.50);
    cairo_paint(pen.get());
    cairo_select_font_face(pen.get(), "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen.get(), LabelSize);
    // A picture that cannot be rendered costs only its own cell.
    for (std::size_t i = 0; i < drawings.size(); ++i)
        job.Try([&] { DrawCell(pen, drawings[i], cells[i]); });
    SavePng(surface, png);
}

} // namespace wl::pack
