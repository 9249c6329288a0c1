#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wl::pack {

/// Stereo sound in memory: left and right samples in turn, full scale being 1.
class Wave {
public:
    static constexpr int Rate = 48'000;
    static constexpr int Channels = 2;

    Wave() = default;
    explicit Wave(std::vector<float> samples) : _Samples(std::move(samples)) {}
    /// From and to raw 32-bit floats.
    static Wave FromBytes(std::string_view bytes);
    std::string_view Bytes() const;

    double Seconds() const { return static_cast<double>(_Samples.size()) / Channels / Rate; }
    /// In decibels below full scale.
    double Peak() const;
    /// In LUFS (ITU-R BS.1770), of the loudest stretch of that length.
    double Loudness(double windowSeconds) const;

    void Amplify(double decibels);
    void Mix(const Wave& other, double atSeconds);
    /// Cuts off the end that can no longer be heard, with a short fade.
    void TrimTail();
    /// Makes it that long. What rang on beyond the end is heard over the start, so that a loop has no seam.
    void WrapAround(double seconds);

private:
    std::vector<float> _Samples;
};

} // namespace wl::pack
