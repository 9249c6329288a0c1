/*
 * Packs the sounds: gathers the recipes, renders each to an Ogg file through the job's cache, and
 * writes an index with one line for each. In a render, the layers are first balanced by their
 * peaks and mixed, then the end is wrapped or trimmed, and only then is the whole brought to the
 * common loudness. Errors of the outside programs are turned into errors about a line of the
 * recipe's file.
 */
#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/Steps.h"
#include "pack/sound/Recipe.h"
#include "pack/sound/Studio.h"
#include "pack/sound/Wave.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace wl::pack {
namespace {

/// Change this whenever the same recipe would sound otherwise.
constexpr int SoundVersion = 2;
/// In LUFS. A tune is measured as a whole, and its loudest moments then reach about what an effect has in its own.
constexpr double MusicLoudness = -21, EffectLoudness = -17;
// The window in which an effect's loudness is measured.
constexpr double MomentSeconds = 0.2;
/// Leaves room for the encoder's overshoot and for sounds that play together.
constexpr double HighestPeak = -3;

Wave RenderLayer(const Recipe& recipe, const Recipe::Layer& layer)
{
    try {
        Wave wave = layer._IsScore ? PlayScore(layer._Text) : Synthesize(Words(layer._Text));
        // Silence has a peak of minus infinity, which would make the gain below infinite.
        if (!std::isfinite(wave.Peak()))
            throw StudioError("this makes no sound");
        // A wave that peaks at -9 and should peak at -6 is raised by 3 dB.
        wave.Amplify(layer._Peak - wave.Peak());
        return wave;
    } catch (const StudioError& error) {
        throw ContentError(recipe._File, layer._Line > 0 ? layer._Line : std::max(error._ScoreLine, 1), error.what());
    }
}

Wave Render(const Recipe& recipe)
{
    if (recipe._Layers.empty())
        throw ContentError(recipe._File, recipe._Line, recipe._Name + " has no layers");
    Wave mix;
    for (const Recipe::Layer& layer : recipe._Layers)
        mix.Mix(RenderLayer(recipe, layer), layer._At);
    // Done before measuring, since a wrapped tail adds to the loudness and the peak of the start.
    if (recipe._LoopSeconds > 0)
        mix.WrapAround(recipe._LoopSeconds);
    else
        mix.TrimTail();
    const double lacking =
        recipe._IsMusic ? MusicLoudness - mix.Loudness(mix.Seconds()) : EffectLoudness - mix.Loudness(MomentSeconds);
    // With 8 dB lacking, 2 dB softer and a peak of -7, the loudness asks for 6 dB, but the peak
    // allows only 4, so the gain is 4.
    mix.Amplify(std::min(lacking - recipe._Softer, HighestPeak - mix.Peak()));
    return mix;
}

/// Writes the sound to `ogg` and gives its line of the index that the engine's `Audio` reads.
std::string PackSound(const Job& job, const Recipe& recipe, const fs::path& ogg)
{
    // The key must hold all that shapes the sound. The name is left out, as it changes nothing
    // that is heard.
    std::string key = fmt::format("{} {} {} {}", SoundVersion, recipe._IsMusic, recipe._LoopSeconds, recipe._Softer);
    for (const Recipe::Layer& layer : recipe._Layers)
        key += fmt::format("\n{} {} {}", layer._At, layer._Peak, layer._Text);

    // Rendered when first asked for and then shared, so that the two files below never cost two
    // renders.
    std::optional<Wave> rendered;
    const auto wave = [&]() -> const Wave& { return rendered ? *rendered : rendered.emplace(Render(recipe)); };
    WriteIfChanged(ogg, ReadFile(job.Cached(key, ".ogg", [&](const fs::path& file) { SaveOgg(wave(), file); })));
    const fs::path seconds = job.Cached(
        key, ".txt", [&](const fs::path& file) { WriteFileAtomic(file, fmt::format("{:.3f}", wave().Seconds())); });
    return fmt::format("{} {} {:d} {:d}\n", recipe._Name, ReadFile(seconds), recipe._LoopSeconds > 0, recipe._IsMusic);
}

} // namespace

void PackSounds(Job& job)
{
    const fs::path source = job.Content() / "sound", target = job.Builtin() / "sounds", index = target / "index";
    const auto oggOf = [&](const Recipe& recipe) { return target / (recipe._Name + ".ogg"); };
    std::vector<Recipe> recipes;
    // The index is in the set from the start, or `RemoveAllBut` would not be told to keep it.
    std::set<fs::path> outputs{index};
    const auto add = [&](const Recipe& recipe) {
        if (!outputs.insert(oggOf(recipe)).second)
            throw ContentError(recipe._File, recipe._Line, recipe._Name + " is given twice");
        recipes.push_back(recipe);
    };
    for (const fs::path& file : ListFiles(source, ".abc"))
        job.Try([&] { add(ReadTune(file)); });
    for (const fs::path& file : ListFiles(source, ".txt"))
        job.Try([&] { std::ranges::for_each(ReadEffects(file), add); });

    // Each recipe fills its own slot, so the index keeps the order of the recipes whatever order
    // they are packed in.
    std::vector<std::string> lines(recipes.size());
    job.TryEach(recipes.size(), [&](std::size_t i) { lines[i] = PackSound(job, recipes[i], oggOf(recipes[i])); });
    WriteIfChanged(index, fmt::format("{}", fmt::join(lines, "")));
    RemoveAllBut(target, outputs);
}

} // namespace wl::pack
