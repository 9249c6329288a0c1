/*
 * Holds the arithmetic on sound in memory. Samples lie in one flat vector, left and right in turn,
 * so times are first rounded to whole frames and then multiplied by the channels, which keeps the
 * two sides from swapping. Levels come in and go out as decibels and are turned into plain factors
 * only to scale samples.
 */
#include "pack/sound/Wave.h"

#include <algorithm>
#include <cmath>

namespace wl::pack {
namespace {

std::size_t FramesIn(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * Wave::Rate));
}

double Factor(double decibels)
{
    // 20 dB is a factor of 10, and -6 dB about 0.5.
    return std::pow(10, decibels / 20);
}

// A second-order filter that remembers the past in `_Z1` and `_Z2`, so each channel needs a fresh
// copy.
struct Biquad {
    double _B0, _B1, _B2, _A1, _A2;
    double _Z1 = 0, _Z2 = 0;

    double operator()(double in)
    {
        const double out = _B0 * in + _Z1;
        // Needs the old `_Z2`, so it must come before the next line.
        _Z1 = _B1 * in - _A1 * out + _Z2;
        _Z2 = _B2 * in - _A2 * out;
        return out;
    }
};

/// The standard's model of the ear, at 48 kHz.
constexpr Biquad HeadShelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
constexpr Biquad LowCut{1, -2, 1, -1.99004745483398, 0.99007225036621};
constexpr double LoudnessOffset = -0.691;

} // namespace

Wave Wave::FromBytes(std::string_view bytes)
{
    // Bytes left over after the last whole float are dropped. They are copied, since a string view
    // need not be aligned for floats.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return Wave(std::move(samples));
}

std::string_view Wave::Bytes() const
{
    return {reinterpret_cast<const char*>(_Samples.data()), _Samples.size() * sizeof(float)};
}

double Wave::Peak() const
{
    float peak = 0;
    for (const float sample : _Samples)
        peak = std::max(peak, std::abs(sample));
    // Silence, or no samples at all, gives minus infinity.
    return 20 * std::log10(peak);
}

double Wave::Loudness(double windowSeconds) const
{
    std::vector<double> energy(_Samples.size() / Channels);
    for (int channel = 0; channel < Channels; ++channel) {
        Biquad shelf = HeadShelf, cut = LowCut;
        for (std::size_t frame = 0; frame < energy.size(); ++frame) {
            const double heard = cut(shelf(_Samples[frame * Channels + channel]));
            energy[frame] += heard * heard;
        }
    }
    const std::size_t window = FramesIn(windowSeconds);
    double sum = 0, loudest = 0;
    for (std::size_t frame = 0; frame < energy.size(); ++frame) {
        // A running sum: with a window of 3 frames, at frame 5 it holds the energy of frames 3 to
        // 5.
        sum += energy[frame] - (frame >= window ? energy[frame - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Divided by the full window even if the wave is shorter, so 0.1 s of sound in a window of 0.2
    // s measures 3 dB lower. The window must not be zero.
    return LoudnessOffset + 10 * std::log10(loudest / static_cast<double>(window));
}

void Wave::Amplify(double decibels)
{
    const auto factor = static_cast<float>(Factor(decibels));
    for (float& sample : _Samples)
        sample *= factor;
}

void Wave::Mix(const Wave& other, double atSeconds)
{
    const std::size_t start = FramesIn(atSeconds) * Channels;
    // Grows with silence if the other wave ends later, and never shrinks.
    _Samples.resize(std::max(_Samples.size(), start + other._Samples.size()));
    for (std::size_t i = 0; i < other._Samples.size(); ++i)
        _Samples[start + i] += other._Samples[i];
}

void Wave::TrimTail()
{
    constexpr double Inaudible = -30, FadeSeconds = 0.12;
    const double floor = Factor(Peak() + Inaudible);
    const auto last =
        std::find_if(_Samples.rbegin(), _Samples.rend(), [&](float sample) { return std::abs(sample) > floor; });
    const std::size_t fade = FramesIn(FadeSeconds) * Channels;
    // Counts up to the last audible sample, rounds down to a whole frame, so 7 becomes 6, and adds
    // room for the fade. This may also lengthen the wave, with silence.
    _Samples.resize((_Samples.rend() - last) / Channels * Channels + fade);
    for (std::size_t i = 0; i < fade; ++i)
        _Samples[_Samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Wave::WrapAround(double seconds)
{
    const std::size_t length = FramesIn(seconds) * Channels;
    // A tail longer than the loop wraps around several times. Only samples past the end are read
    // and only those before it written, so nothing is added twice.
    for (std::size_t i = length; i < _Samples.size(); ++i)
        _Samples[i % length] += _Samples[i];
    _Samples.resize(length);
}

} // namespace wl::pack
