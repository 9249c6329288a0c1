/*
 * Turns the two kinds of sound source into recipes. A tune is a whole ABC score, taken as it
 * stands, whose loop length is worked out from its metre, tempo and bars. An effects file holds
 * many recipes: a line that starts at the margin names one, and the indented lines below it add
 * its layers. Malformed input is thrown as a `ContentError` with a line to look at.
 */
#include "pack/sound/Recipe.h"

#include "pack/Files.h"
#include "pack/Job.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

namespace wl::pack {
namespace {

/// Notes are sixteenths unless they say otherwise. The closing rest lets them ring out.
std::string ScoreOfNotes(int instrument, int tempo, const std::string& notes)
{
    // The tempo comes before the instrument here, unlike in the parameters. At tempo 120 a quarter
    // lasts 0.5 s, so a plain note lasts 0.125 s and the closing rest 2 s.
    return fmt::format(
        "X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI program {}\n%%MIDI nobeataccents\n%%MIDI chordattack 0\n"
        "%%MIDI control 91 40\n{} z16\n",
        tempo, instrument, notes);
}

std::optional<Recipe::Layer> ParseLayer(std::istringstream& words, int line)
{
    Recipe::Layer layer{._Line = line};
    std::string kind;
    int instrument = 0, tempo = 0;
    words >> layer._At >> layer._Peak >> kind;
    layer._IsScore = kind == "notes";
    if (layer._IsScore)
        words >> instrument >> tempo;
    // A missing or malformed number leaves the stream failed, and so `getline` fails too. This one
    // test therefore covers all the reads above, and also a line with nothing after its kind or
    // its tempo.
    if (!std::getline(words, layer._Text) || layer._At < 0 || (!layer._IsScore && kind != "synth"))
        return std::nullopt;
    // `synth` is itself the first word of the sox chain, so it is put back: "0 -6 synth 0.2 sine
    // 440" keeps "synth 0.2 sine 440".
    layer._Text = layer._IsScore ? ScoreOfNotes(instrument, tempo, layer._Text) : kind + layer._Text;
    return layer;
}

bool ParseHeading(std::istringstream& words, Recipe& recipe)
{
    words >> recipe._Name;
    recipe._Name.insert(0, "FX/");
    for (std::string option; words >> option;) {
        // Options may come in either order. "Splash softer 3" gives the name "FX/Splash" and a
        // `_Softer` of 3, while an unknown word or a missing number fails the heading.
        double* value = option == "loop" ? &recipe._LoopSeconds : option == "softer" ? &recipe._Softer : nullptr;
        if (!value || !(words >> *value))
            return false;
    }
    return true;
}

} // namespace

Recipe ReadTune(const fs::path& file)
{
    const std::string score = ReadFile(file);
    int beats = 0, beatUnit = 0, quartersPerMinute = 0;
    std::map<std::string, long> barsByVoice;
    std::istringstream lines(score);
    for (std::string line, voice; std::getline(lines, line);) {
        // `sscanf` leaves the numbers alone on a line that does not match, so they outlast the
        // loop, and a later M: or Q: line replaces them.
        std::sscanf(line.c_str(), "M:%d/%d", &beats, &beatUnit);
        std::sscanf(line.c_str(), "Q:1/4=%d", &quartersPerMinute);
        if (line.starts_with("V:"))
            voice = Words(line)[0];
        else if (!line.starts_with('%') && line.find('|') != std::string::npos)
            barsByVoice[voice] += std::ranges::count(line, '|');
    }
    if (beats <= 0 || beatUnit <= 0 || quartersPerMinute <= 0 || barsByVoice.empty())
        throw ContentError(file, 1, "a tune needs a metre such as M:3/4, a tempo such as Q:1/4=90, and some bars");
    // First in the order of the map's keys, which need not be the order in the file.
    const auto& [firstVoice, bars] = *barsByVoice.begin();
    for (const auto& [voice, count] : barsByVoice) {
        if (count != bars)
            throw ContentError(file, LineAt(score, static_cast<std::ptrdiff_t>(score.find(voice))),
                               fmt::format("{} has {} bars, but {} has {}", voice, count, firstVoice, bars));
    }
    // 16 bars of 3/4 are 48 quarters, which at 90 a minute last 32 s. The voices must agree on
    // their bars, or the loop would have no single length.
    const double quarters = 4.0 * bars * beats / beatUnit;
    return {._Name = "BGM/" + file.stem().string(),
            ._File = file,
            ._IsMusic = true,
            ._LoopSeconds = quarters * 60 / quartersPerMinute,
            ._Layers = {{._IsScore = true, ._Text = score}}};
}

std::vector<Recipe> ReadEffects(const fs::path& file)
{
    std::vector<Recipe> recipes;
    std::istringstream lines(ReadFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines and comments are skipped, so that errors name the true line.
        ++number;
        std::istringstream words(line);
        if (Words(line).empty() || Words(line)[0].starts_with('#'))
            continue;
        if (!line.starts_with(' ')) {
            if (!ParseHeading(words, recipes.emplace_back(Recipe{._File = file, ._Line = number})))
                throw ContentError(file, number, "expected NAME [loop SECONDS] [softer DECIBELS]");
        } else if (const auto layer = ParseLayer(words, number); layer && !recipes.empty()) {
            recipes.back()._Layers.push_back(*layer);
        } else {
            throw ContentError(
                file, number,
                "expected, under a name, SECONDS DECIBELS notes INSTRUMENT TEMPO ... or SECONDS DECIBELS synth ...");
        }
    }
    return recipes;
}

} // namespace wl::pack
