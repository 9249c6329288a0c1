/// The outside programs that make and encode sound. What one of them complains of is thrown as a `StudioError`.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace wl::pack {

class Wave;

struct StudioError : std::runtime_error {
    using std::runtime_error::runtime_error;

    int _ScoreLine = 0; ///< 0 if the complaint is about no line of a score.
};

/// Plays a score in ABC notation on the General MIDI instruments.
Wave PlayScore(const std::string& abc);
/// Runs a chain of sox effects that begins with `synth`.
Wave Synthesize(const std::vector<std::string>& effects);
void SaveOgg(const Wave& wave, const std::filesystem::path& file);

} // namespace wl::pack
