#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A straight line across a picture, outside which it shows nothing: in fractions of the picture, from the bottom left.
struct EdgeCut {
    Vec2 _Point;
    Vec2 _Inward; ///< Towards what it keeps.
};

/// Pixels in memory, top row first, with the colours already multiplied by the alpha so that they blend and scale
/// cleanly.
struct Image {
    int _Width = 0, _Height = 0;
    std::vector<Pixel> _Pixels;

    Image(int width, int height, Pixel fill = {});

    /// The form in which packs hold pixels: a line "width height", then a Zstandard frame. It loads several times as
    /// fast as a PNG, which matters because a picture is loaded in the frame that first draws it.
    std::string Encode() const;
    /// Throws if the bytes are damaged.
    static Image Decode(std::string_view bytes);

    /// Bytes a row.
    int Pitch() const { return _Width * static_cast<int>(sizeof(Pixel)); }
    Pixel& At(int x, int y) { return _Pixels[y * _Width + x]; }
    /// Beyond the edge, the edge repeats.
    const Pixel& Nearest(int x, int y) const;

    /// Half as wide and high, rounded up.
    Image Halved() const;
    /// The pixels of `area`, in pixels from the top left, shrunk to the given size: each new pixel the mean of the old
    /// ones that it covers, weighed by how much of each. Beyond the edge all is clear.
    Image Shrunk(const Rect& area, int width, int height) const;
    /// Up to four lines that cut off the clear corners of the image, one a corner, keeping a pixel's margin round all
    /// that it shows, so that smoothing loses nothing; and the share of the image that they leave.
    std::pair<std::vector<EdgeCut>, float> ClearCorners() const;
    /// With its edge repeated once all round, so that smoothing takes nothing from its neighbours in an atlas.
    Image Bordered() const;
    void MakeGrey();
    /// White wherever it is solid, and clear where it only glows.
    void MakeSilhouette();
    /// Takes the alpha back out of the colours.
    void Unmultiply();

    /// As an opaque PNG, or from one. Both throw on a file that cannot be written or read.
    void SavePng(const std::filesystem::path& file) const;
    static Image LoadPng(const std::filesystem::path& file);
    /// How many pixels differ from the other's by more than the tolerance in some colour. Pictures of two sizes differ
    /// everywhere.
    int CountDiffering(const Image& other, int tolerance) const;
};

} // namespace wl
