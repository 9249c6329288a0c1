/*
 * Turns a Drawing into a cropped pixel file and a line of extents, both kept in the job's cache.
 * Rasterize asks the cache for each and draws only if one of them has to be made. A Rendering
 * draws the whole picture at its density, finds the box that holds ink, and later gives the pixels
 * of that box and the extents. The contact sheet uses the surface, pen and Render functions
 * directly.
 */
#include "pack/art/Raster.h"

#include "engine/render/Image.h"
#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/art/Drawing.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace wl::pack {
namespace {

/// Change this whenever the same drawing would give other pixels or extents.
constexpr int RasterVersion = 1;
/// How many pixels smoothing may reach across.
constexpr int Fringe = 4;
constexpr unsigned Opaque = 255;

/// Pixels from the top left; the right and bottom are excluded.
struct Box {
    int _Left = 0, _Top = 0, _Right = 0, _Bottom = 0;

    // Both sides are clamped before multiplying, or a box reversed both ways would have a positive
    // area. FindInked relies on this when it finds nothing.
    int Area() const { return std::max(0, _Right - _Left) * std::max(0, _Bottom - _Top); }
};

class Rendering {
public:
    explicit Rendering(const Drawing& drawing)
        : _Width(static_cast<int>(std::ceil(drawing._Width * drawing._Density))),
          _Height(static_cast<int>(std::ceil(drawing._Height * drawing._Density))),
          _Surface(MakeSurface(_Width, _Height))
    {
        // The drawing is stretched to whole pixels: 33 units at a density of 1.5 make 49.5, and so
        // 50. The pen is gone at the end of this statement, and the flush then completes the
        // pixels before they are read.
        Render(drawing, MakePen(_Surface), 0, 0, _Width, _Height);
        cairo_surface_flush(_Surface.get());
        _Pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(_Surface.get()));
        _Inked = FindInked();
    }

    Image Inked() const
    {
        Image image(_Inked._Right - _Inked._Left, _Inked._Bottom - _Inked._Top);
        for (int y = 0; y < image._Height; ++y) {
            for (int x = 0; x < image._Width; ++x)
                image.At(x, y) = At(_Inked._Left + x, _Inked._Top + y);
        }
        return image;
    }

    // The box of ink comes first, then the opaque one.
    std::string Extents() const { return Fractions(_Inked) + " " + Fractions(WithoutFringe(FindOpaque())); }

private:
    Pixel At(int x, int y) const
    {
        // Rows follow each other without padding, since a pixel of this format fills the 4 bytes
        // to which cairo aligns them. The value is a native integer with alpha on top, so shifts
        // work on any byte order. Colours stay premultiplied by alpha, as cairo keeps them.
        const std::uint32_t argb = _Pixels[y * _Width + x];
        return {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), std::uint8_t(argb >> 24)};
    }

    Box FindInked() const
    {
        // The box starts reversed, so that the first pixel with ink sets every side.
        Box box{_Width, _Height, 0, 0};
        for (int y = 0; y < _Height; ++y) {
            for (int x = 0; x < _Width; ++x) {
                if (At(x, y).a != 0)
                    box = {std::min(box._Left, x), std::min(box._Top, y), std::max(box._Right, x + 1), y + 1};
            }
        }
        // A blank picture still gets one pixel, so the image is never empty.
        if (box.Area() == 0)
            return {0, 0, 1, 1};
        return {std::max(0, box._Left - Fringe), std::max(0, box._Top - Fringe), std::min(_Width, box._Right + Fringe),
                std::min(_Height, box._Bottom + Fringe)};
    }

    /// The largest opaque rectangle: for each row, the largest under the columns of opaque pixels that end there.
    Box FindOpaque() const
    {
        Box best;
        // In heights stands how many opaque pixels end in this row, column by column; rising holds
        // columns whose heights increase. The extra column at the right is always 0 and so closes
        // all that are still open.
        std::vector<int> heights(_Width + 1), rising;
        for (int y = 0; y < _Height; ++y) {
            rising.clear();
            for (int x = 0; x <= _Width; ++x) {
                heights[x] = x < _Width && At(x, y).a == Opaque ? heights[x] + 1 : 0;
                while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                    // The column taken off gives the height of a rectangle that reaches from just
                    // after the next lower column to just before x. With heights 2, 3, 1, the
                    // third column closes first 3 by 1 and then 2 by 2, which is the larger.
                    const int height = heights[rising.back()];
                    rising.pop_back();
                    const Box box{rising.empty() ? 0 : rising.back() + 1, y + 1 - height, x, y + 1};
                    if (box.Area() > best.Area())
                        best = box;
                }
                rising.push_back(x);
            }
        }
        return best;
    }

    Box WithoutFringe(Box box) const
    {
        // A side inside the picture moves in by 4 pixels, while one on the picture's edge stays.
        // In a width of 100, a box from 10 to 100 becomes 14 to 100. If nothing remains, the box
        // is empty.
        box._Left += box._Left > 0 ? Fringe : 0;
        box._Top += box._Top > 0 ? Fringe : 0;
        box._Right -= box._Right < _Width ? Fringe : 0;
        box._Bottom -= box._Bottom < _Height ? Fringe : 0;
        return box.Area() > 0 ? box : Box{};
    }

    std::string Fractions(const Box& box) const
    {
        const auto width = static_cast<float>(_Width), height = static_cast<float>(_Height);
        // The order is left, bottom, right, top, with y counted from the bottom. In 100 by 40
        // pixels, a box with left 25, top 10, right 75 and bottom 30 gives 0.25 0.25 0.75 0.75.
        return fmt::format("{} {} {} {}", box._Left / width, 1 - box._Bottom / height, box._Right / width,
                           1 - box._Top / height);
    }

    int _Width, _Height;
    Surface _Surface;
    const std::uint32_t* _Pixels = nullptr;
    Box _Inked;
};

} // namespace

Surface MakeSurface(int width, int height)
{
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Pen MakePen(const Surface& surface)
{
    return {cairo_create(surface.get()), cairo_destroy};
}

void Render(const Drawing& drawing, const Pen& pen, double x, double y, double width, double height)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing._Svg.data()), drawing._Svg.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{x, y, width, height};
    // If loading failed, rendering is not tried, so error is set by just one of the two calls.
    if (svg && rsvg_handle_render_document(svg.get(), pen.get(), &viewport, &error))
        return;
    // The text is copied because freeing the error frees its message too.
    const std::string message = error->message;
    g_error_free(error);
    throw ContentError(drawing._File, drawing._Line, message);
}

void SavePng(const Surface& surface, const fs::path& file)
{
    if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str()))
        throw std::runtime_error(fmt::format("{}: {}", file.string(), cairo_status_to_string(status)));
}

Raster Rasterize(const Job& job, const Drawing& drawing)
{
    // The recipe holds what decides the pixels. Pivot and slice are not in it, so changing them
    // alone leads to the same cached files.
    const std::string recipe = fmt::format("{} {} {}", RasterVersion, drawing._Density, drawing._Svg);
    std::optional<Rendering> rendered;
    // The first call draws and a second one reuses the result, so making both files costs one
    // rendering.
    const auto image = [&]() -> const Rendering& { return rendered ? *rendered : rendered.emplace(drawing); };
    return {
        job.Cached(recipe, ".pixels", [&](const fs::path& file) { WriteFileAtomic(file, image().Inked().Encode()); }),
        ReadFile(job.Cached(recipe, ".txt", [&](const fs::path& file) { WriteFileAtomic(file, image().Extents()); }))};
}

} // namespace wl::pack
