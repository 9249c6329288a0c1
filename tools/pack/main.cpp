/*
 * Runs the packer from the command line. `main` chooses a command by its first word and the number
 * of arguments, and anything that fits none prints the usage and fails. Each command makes a
 * `Job`, passes its work through `Job::Try` and returns what `Report` gives as the exit code.
 */
#include "pack/FilmStrip.h"
#include "pack/Job.h"
#include "pack/Steps.h"
#include "pack/art/ContactSheet.h"

#include <fmt/core.h>

#include <cstdlib>

namespace {

using namespace wl::pack;

constexpr const char* Usage = R"(usage:
  pack all CONTENT OUTPUT            packs what has changed into OUTPUT/builtin and OUTPUT/served
  pack sheet ART OUT.png [PREFIX]    draws the pictures of an art folder or sheet side by side, with their names
  pack film OUTPUT OUT.png FRAMES,COLUMNS,SECONDS X,Y,WIDTH,HEIGHT LAYER...
                                     draws moments of a view; a layer is a picture, an effect or RIG:SKIN:ANIMATION,
                                     followed by @X,Y or by @BONE of the rig before it
Rendered pictures and sounds are kept in the folder that WHISKERLINE_PACK_CACHE names, or else in the build tree.
)";

fs::path CacheFolder()
{
    const char* shared = std::getenv("WHISKERLINE_PACK_CACHE");
    // A variable that is set but empty counts as unset.
    return shared && *shared ? shared : WL_PACK_CACHE;
}

int PackAll(const fs::path& content, const fs::path& output)
{
    Job job(content, output, CacheFolder());
    // The steps run in this order, each in a `Try` of its own.
    for (const auto step : {
             PackArt,
             PackBundles,
             PackSounds,
             PackLayouts,
             PackRigs,
             PackData,
         })
        job.Try([&] { step(job); });
    return job.Report();
}

int DrawSheet(const fs::path& art, const fs::path& png, std::string_view prefix)
{
    // A sheet is drawn straight from `art` to `png`, so the job gets no content or output folder,
    // only the cache.
    Job job({}, {}, CacheFolder());
    job.Try([&] { WriteContactSheet(job, art, png, prefix); });
    return job.Report();
}

int DrawFilm(const fs::path& output, const fs::path& png, std::span<const std::string_view> words)
{
    Job job({}, output, CacheFolder());
    job.Try([&] { WriteFilmStrip(output, png, words); });
    return job.Report();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "all")
        return PackAll(args[1], args[2]);
    if ((args.size() == 3 || args.size() == 4) && args[0] == "sheet")
        return DrawSheet(args[1], args[2], args.size() == 4 ? args[3] : "");
    // The command, two paths, the frames, the rectangle and at least one layer make six words. The
    // span passes on those from FRAMES onwards.
    if (args.size() > 5 && args[0] == "film")
        return DrawFilm(args[1], args[2], std::span(args).subspan(3));
    fmt::print(stderr, "{}", Usage);
    return EXIT_FAILURE;
}
