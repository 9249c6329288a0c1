#include "playtest/References.h"

#include "base/Log.h"
#include "engine/render/Image.h"

namespace wl::playtest {
namespace {

constexpr int Tolerance = 24;
constexpr int ColourStep = 16;
constexpr double Spread = 0.01;

} // namespace

Image Thumbnail(const Image& frame)
{
    Image thumbnail = frame.Halved().Halved();
    for (Pixel& pixel : thumbnail._Pixels) {
        for (std::uint8_t* colour : {&pixel.r, &pixel.g, &pixel.b})
            *colour = static_cast<std::uint8_t>(*colour / ColourStep * ColourStep + ColourStep / 2);
    }
    return thumbnail;
}

std::optional<std::string> CompareWithReference(const Image& frame, const std::filesystem::path& reference)
{
    if (!std::filesystem::exists(reference))
        return fmt::format("there is no reference picture {}", reference.string());
    const Image kept = Image::LoadPng(reference);
    const Image now = Thumbnail(frame);
    const int differing = now.CountDiffering(kept, Tolerance);
    const double share = double(differing) / double(std::max<std::size_t>(1, kept._Pixels.size()));
    if (share <= Spread)
        return std::nullopt;
    return fmt::format("{:.1f}% of it differs from {}, where {:.1f}% may", 100 * share, reference.string(),
                       100 * Spread);
}

void RenewReference(const Image& frame, const std::filesystem::path& reference)
{
    std::filesystem::create_directories(reference.parent_path());
    Thumbnail(frame).SavePng(reference);
}

} // namespace wl::playtest
