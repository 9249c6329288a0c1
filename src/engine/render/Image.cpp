#include "engine/render/Image.h"

#include "base/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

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

Image Image::FromPng(std::string_view bytes)
{
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface decoded(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"),
                          SDL_FreeSurface);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        throw Error("cannot decode a picture: {}", SDL_GetError());

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image._Height; ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        std::transform(row, row + image._Width, &image.At(0, y), [](Pixel p) {
            const auto scaled = [&](int channel) { return Byte((channel * p.a + Full / 2) / Full); };
            return p.a == Full ? p : Pixel{scaled(p.r), scaled(p.g), scaled(p.b), p.a};
        });
    }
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

void Image::Unmultiply()
{
    for (Pixel& p : _Pixels) {
        if (p.a != 0)
            p = {Byte(p.r * Full / p.a), Byte(p.g * Full / p.a), Byte(p.b * Full / p.a), p.a};
    }
}

} // namespace wl
