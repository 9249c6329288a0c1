#include "engine/render/Image.h"

#include "base/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <sstream>

namespace wl {
namespace {

constexpr int Full = 255;

std::uint8_t Byte(int value)
{
    return static_cast<std::uint8_t>(value);
}

} // namespace

Image::Image(int width, int height, Pixel fill)
    : _Width(width), _Height(height), _Pixels(static_cast<std::size_t>(width) * height, fill)
{
}

std::string Image::Encode() const
{
    constexpr int Effort = 9;
    const std::size_t size = _Pixels.size() * sizeof(Pixel);
    std::string frame(ZSTD_compressBound(size), '\0');
    frame.resize(ZSTD_compress(frame.data(), frame.size(), _Pixels.data(), size, Effort));
    return fmt::format("{} {}\n{}", _Width, _Height, frame);
}

Image Image::Decode(std::string_view bytes)
{
    constexpr int LongestSide = 8192;
    const std::size_t headerEnd = bytes.find('\n');
    int width = 0, height = 0;
    std::istringstream(std::string(bytes.substr(0, headerEnd))) >> width >> height;
    if (std::min(width, height) <= 0 || std::max(width, height) > LongestSide)
        throw Error("the size of the pixels is malformed");

    Image image(width, height);
    const std::string_view frame = bytes.substr(headerEnd + 1);
    const std::size_t size = image._Pixels.size() * sizeof(Pixel);
    if (ZSTD_decompress(image._Pixels.data(), size, frame.data(), frame.size()) != size)
        throw Error("the pixels are damaged");
    return image;
}

const Pixel& Image::Nearest(int x, int y) const
{
    return _Pixels[std::clamp(y, 0, _Height - 1) * _Width + std::clamp(x, 0, _Width - 1)];
}

Image Image::Halved() const
{
    Image half((_Width + 1) / 2, (_Height + 1) / 2);
    for (int y = 0; y < half._Height; ++y) {
        for (int x = 0; x < half._Width; ++x) {
            const Pixel a = Nearest(2 * x, 2 * y), b = Nearest(2 * x + 1, 2 * y);
            const Pixel c = Nearest(2 * x, 2 * y + 1), d = Nearest(2 * x + 1, 2 * y + 1);
            const auto mean = [&](std::uint8_t Pixel::*of) { return Byte((a.*of + b.*of + c.*of + d.*of + 2) / 4); };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

namespace {

/// For each pixel of a row of `to`, the pixels of a row of `from` that it covers and how much of each, all in one run.
struct AreaWeights {
    std::vector<int> _First;
    /// Where the weights of each pixel begin in `_Weights`, and, last, where they all end.
    std::vector<int> _Begin;
    std::vector<float> _Weights;

    /// `to` pixels over `from` pixels between `first` and `last`, which may lie beyond them.
    AreaWeights(int from, double first, double last, int to) : _First(to), _Begin(to + 1)
    {
        const double step = (last - first) / to;
        for (int i = 0; i < to; ++i) {
            const double start = first + i * step, end = start + step;
            _First[i] = std::clamp(int(std::floor(start)), 0, from - 1);
            _Begin[i] = int(_Weights.size());
            for (int j = _First[i]; j < from && j < end; ++j)
                _Weights.push_back(float(std::max(0.0, std::min(end, j + 1.0) - std::max(start, double(j))) / step));
        }
        _Begin[to] = int(_Weights.size());
    }

    std::span<const float> Of(int i) const { return std::span(_Weights).subspan(_Begin[i], _Begin[i + 1] - _Begin[i]); }
    /// The first pixel that any weighs, and one past the last.
    std::pair<int, int> Span() const
    {
        int low = std::numeric_limits<int>::max(), high = 0;
        for (std::size_t i = 0; i < _First.size(); ++i) {
            if (const int count = _Begin[i + 1] - _Begin[i]; count > 0) {
                low = std::min(low, _First[i]);
                high = std::max(high, _First[i] + count);
            }
        }
        return {std::min(low, high), high};
    }
};

// Vectors of the compiler's, which each target turns into its own instructions.
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
using Shorts = std::int16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));

Floats LoadFloats(const float* from)
{
    Floats loaded;
    std::memcpy(&loaded, from, sizeof loaded);
    return loaded;
}

/// Adds `weight` times each of the bytes to the sums, sixteen at a time. Each sum takes its terms in the same order as
/// one at a time would, so the result is the same to the bit.
void AddWeighed(const std::uint8_t* bytes, float weight, float* sums, int count)
{
    int i = 0;
    for (const Bytes noBytes{}; i + 16 <= count; i += 16) {
        Bytes sixteen;
        std::memcpy(&sixteen, bytes + i, sizeof sixteen);
        // Widened by interleaving with zeros, to 16 bits and then to 32.
        const Shorts noShorts{};
        const Shorts low =
            Shorts(__builtin_shufflevector(sixteen, noBytes, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
        const Shorts high = Shorts(
            __builtin_shufflevector(sixteen, noBytes, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
        const std::array<Ints, 4> quarters{Ints(__builtin_shufflevector(low, noShorts, 0, 8, 1, 9, 2, 10, 3, 11)),
                                           Ints(__builtin_shufflevector(low, noShorts, 4, 12, 5, 13, 6, 14, 7, 15)),
                                           Ints(__builtin_shufflevector(high, noShorts, 0, 8, 1, 9, 2, 10, 3, 11)),
                                           Ints(__builtin_shufflevector(high, noShorts, 4, 12, 5, 13, 6, 14, 7, 15))};
        for (std::size_t k = 0; k < quarters.size(); ++k) {
            float* to = sums + i + 4 * k;
            const Floats sum = LoadFloats(to) + __builtin_convertvector(quarters[k], Floats) * weight;
            std::memcpy(to, &sum, sizeof sum);
        }
    }
    for (; i < count; ++i)
        sums[i] += float(bytes[i]) * weight;
}

/// Each to the nearest whole number, halves away from zero as `std::lround` takes them, from 0 to 255.
Pixel RoundedPixel(Floats sums)
{
    const Floats low{}, high = low + float(Full);
    const Floats clamped = sums < low ? low : sums > high ? high : sums;
    Ints whole = __builtin_convertvector(clamped, Ints); // Towards zero, and what is cut off is exact.
    whole -= clamped - __builtin_convertvector(whole, Floats) >= 0.5f;
    // The low byte of each.
    static_assert(std::endian::native == std::endian::little);
    const Bytes bytes = Bytes(whole);
    return std::bit_cast<Pixel>(__builtin_shufflevector(bytes, bytes, 0, 4, 8, 12));
}

} // namespace

Image Image::Shrunk(const Rect& area, int width, int height) const
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    const AreaWeights across(_Width, area._Min.x, area._Max.x, width), down(_Height, area._Min.y, area._Max.y, height);
    // A row at a time: down into floats, then across. Only the columns that some pixel covers are summed.
    const auto [firstColumn, endColumn] = across.Span();
    const int count = (endColumn - firstColumn) * 4;
    Image shrunk(width, height);
    std::vector<float> row(std::size_t(_Width) * 4);
    float* const sums = row.data() + std::ptrdiff_t(firstColumn) * 4;
    for (int y = 0; y < height; ++y) {
        std::fill_n(sums, count, 0.0f);
        const std::span<const float> weights = down.Of(y);
        for (std::size_t k = 0; k < weights.size(); ++k) {
            const Pixel* from = &_Pixels[(down._First[y] + k) * std::size_t(_Width) + firstColumn];
            AddWeighed(reinterpret_cast<const std::uint8_t*>(from), weights[k], sums, count);
        }
        Pixel* to = &shrunk.At(0, y);
        for (int x = 0; x < width; ++x) {
            Floats sum{};
            const float* from = &row[std::size_t(across._First[x]) * 4];
            for (const float weight : across.Of(x)) {
                sum += LoadFloats(from) * weight;
                from += 4;
            }
            to[x] = RoundedPixel(sum);
        }
    }
    return shrunk;
}

namespace {

/// What is left of the unit square, as a polygon, on the inner side of each cut.
std::vector<Vec2> KeptOfSquare(std::span<const EdgeCut> cuts)
{
    std::vector<Vec2> kept{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, next;
    for (const EdgeCut& cut : cuts) {
        const auto depth = [&](Vec2 point) { return Dot(point - cut._Point, cut._Inward); };
        next.clear();
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const Vec2 a = kept[i], b = kept[(i + 1) % kept.size()];
            if (depth(a) >= 0)
                next.push_back(a);
            if (depth(a) * depth(b) < 0)
                next.push_back(Lerp(a, b, depth(a) / (depth(a) - depth(b))));
        }
        kept.swap(next);
    }
    return kept;
}

float AreaOf(std::span<const Vec2> polygon)
{
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

} // namespace

std::pair<std::vector<EdgeCut>, float> Image::ClearCorners() const
{
    // The corners of the pixels that show, widened by one all round, as fractions up from the bottom left. The ends of
    // each row hold every corner of their hull, which is all that a straight cut must keep.
    std::vector<Vec2> ends;
    const Vec2 size(_Width, _Height);
    for (int y = 0; y < _Height; ++y) {
        const Pixel* row = &_Pixels[std::size_t(y) * _Width];
        const auto shows = [](const Pixel& pixel) { return pixel.a != 0; };
        const Pixel* first = std::find_if(row, row + _Width, shows);
        if (first == row + _Width)
            continue;
        const Pixel* last = std::find_if(std::reverse_iterator(row + _Width), std::reverse_iterator(row), shows).base();
        const float left = float(first - row) - 1, right = float(last - row) + 1;
        for (const float x : {left, right})
            for (const float top : {float(y) - 1, float(y) + 2})
                ends.push_back(Vec2(x, float(_Height) - top) / size);
    }
    if (ends.empty())
        return {{}, 1};

    // For each corner, of a few slopes, the cut that leaves least.
    constexpr int Slopes = 11;
    const std::array<Vec2, 4> corners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    std::vector<EdgeCut> cuts;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 from = corners[corner];
        const float quarter = Pi / 2, start = quarter * float(corner);
        std::optional<EdgeCut> best;
        float leastLeft = AreaOf(KeptOfSquare(cuts));
        for (int slope = 1; slope <= Slopes; ++slope) {
            // Pointing in from the corner: up and to the right from the bottom left, and round from there.
            const float angle = start + quarter * float(slope) / float(Slopes + 1);
            const Vec2 inward(std::cos(angle), std::sin(angle));
            const Vec2 nearest = *std::ranges::min_element(ends, {}, [&](Vec2 end) { return Dot(end, inward); });
            if (Dot(nearest - from, inward) <= 0)
                continue;
            cuts.push_back({nearest, inward});
            if (const float left = AreaOf(KeptOfSquare(cuts)); left < leastLeft) {
                leastLeft = left;
                best = cuts.back();
            }
            cuts.pop_back();
        }
        if (best)
            cuts.push_back(*best);
    }
    return {cuts, AreaOf(KeptOfSquare(cuts))};
}

Image Image::Bordered() const
{
    Image bordered(_Width + 2, _Height + 2);
    for (int y = 0; y < bordered._Height; ++y) {
        bordered.At(0, y) = Nearest(0, y - 1);
        std::copy_n(&Nearest(0, y - 1), _Width, &bordered.At(1, y));
        bordered.At(_Width + 1, y) = Nearest(_Width, y - 1);
    }
    return bordered;
}

void Image::MakeGrey()
{
    constexpr int Red = 77, Green = 150, Blue = 29, Whole = Red + Green + Blue;
    for (Pixel& p : _Pixels)
        p.r = p.g = p.b = Byte((p.r * Red + p.g * Green + p.b * Blue) / Whole);
}

void Image::MakeSilhouette()
{
    // Glows and rays are never wholly opaque, so the ramp leaves them out; an edge only grows sharper.
    constexpr int Solid = 224;
    for (Pixel& p : _Pixels)
        p.r = p.g = p.b = p.a = Byte(std::max(0, p.a - Solid) * Full / (Full - Solid));
}

void Image::Unmultiply()
{
    for (Pixel& p : _Pixels) {
        if (p.a != 0)
            p = {Byte(p.r * Full / p.a), Byte(p.g * Full / p.a), Byte(p.b * Full / p.a), p.a};
    }
}

void Image::SavePng(const std::filesystem::path& file) const
{
    Image opaque = *this;
    for (Pixel& pixel : opaque._Pixels)
        pixel.a = Full;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(opaque._Pixels.data(), _Width, _Height,
                                           SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32), Pitch(), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Error("cannot write {}: {}", file.string(), SDL_GetError());
}

Image Image::LoadPng(const std::filesystem::path& file)
{
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        throw Error("cannot read {}: {}", file.string(), SDL_GetError());
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image._Height; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch, image.Pitch(),
                    reinterpret_cast<std::uint8_t*>(&image.At(0, y)));
    return image;
}

int Image::CountDiffering(const Image& other, int tolerance) const
{
    if (_Width != other._Width || _Height != other._Height)
        return std::max(_Width * _Height, other._Width * other._Height);
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    return static_cast<int>(std::ranges::count_if(std::views::iota(std::size_t{0}, _Pixels.size()), [&](std::size_t i) {
        const Pixel &a = _Pixels[i], &b = other._Pixels[i];
        return !(near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a));
    }));
}

} // namespace wl
