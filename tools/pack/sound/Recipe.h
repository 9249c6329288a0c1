#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wl::pack {

/// How one sound is made: a tune is one score, an effect a few layers of notes and noise.
struct Recipe {
    struct Layer {
        int _Line = 0;    ///< 0 if the layer is the whole file.
        double _At = 0;   ///< Seconds.
        double _Peak = 0; ///< Decibels, to balance it against the others.
        bool _IsScore = false;
        std::string _Text; ///< ABC notation, or sox effects.
    };

    std::string _Name; ///< "BGM/name" or "FX/name".
    std::filesystem::path _File;
    int _Line = 1;
    bool _IsMusic = false;
    double _LoopSeconds = 0; ///< 0 for a sound that plays once.
    double _Softer = 0;      ///< Decibels below the common loudness.
    std::vector<Layer> _Layers;
};

/// A score whose voices are written out bar by bar. It loops after its last bar.
Recipe ReadTune(const std::filesystem::path& file);
std::vector<Recipe> ReadEffects(const std::filesystem::path& file);

} // namespace wl::pack
