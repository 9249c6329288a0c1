#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace wl::pack {

class Job;
struct Drawing;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface MakeSurface(int width, int height);
Pen MakePen(const Surface& surface);
/// Draws a drawing stretched over a rectangle.
void Render(const Drawing& drawing, const Pen& pen, double x, double y, double width, double height);
void SavePng(const Surface& surface, const std::filesystem::path& file);

/// A drawing's pixels, without its empty margins.
struct Raster {
    std::filesystem::path _Pixels;
    /// The part that the pixels cover, then a large part that is wholly opaque: each as left, bottom, right and top,
    /// in fractions of the drawing's size.
    std::string _Extents;
};

/// Renders the drawing, unless the job's cache has it.
Raster Rasterize(const Job& job, const Drawing& drawing);

} // namespace wl::pack
