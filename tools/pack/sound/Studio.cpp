/*
 * Runs abc2midi, fluidsynth and sox as child processes. Each call makes a scratch folder of its
 * own, passes sound through it as headerless 32-bit floats, and reads the result into memory
 * before the folder is removed. A program that cannot start or that fails becomes a `StudioError`
 * with its output.
 */
#include "pack/sound/Studio.h"

#include "pack/Files.h"
#include "pack/sound/Wave.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

namespace wl::pack {
namespace {

using Arguments = std::vector<std::string>;

Arguments operator+(Arguments first, const Arguments& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// A scratch folder in which programs are run.
class Bench {
public:
    Bench()
    {
        std::string name = fs::temp_directory_path() / "whiskerline-sound-XXXXXX";
        // `mkdtemp` writes the unique name over the X's, so it needs a string that it may change.
        if (!mkdtemp(name.data()))
            throw StudioError("cannot make " + name);
        _Folder = name;
    }
    ~Bench()
    {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        fs::remove_all(_Folder, ignored);
    }

    std::string File(const char* name) const { return _Folder / name; }

    /// Gives what the program printed.
    std::string Run(Arguments arguments) const
    {
        // These point into `arguments`, which must not change until the program has started. The
        // null marks the end of the list.
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        const std::string log = File("log");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         S_IRUSR | S_IWUSR);
        // Must follow the opening of the log: standard error is made a copy of what standard
        // output is by then.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (!started)
            throw StudioError("cannot run " + arguments[0] + "; is it installed?");
        // The status is also nonzero if a signal killed the program, not just if it exited with an
        // error.
        if (int status = 0; waitpid(child, &status, 0) != child || status != 0)
            throw StudioError(arguments[0] + " failed: " + ReadFile(log));
        return ReadFile(log);
    }

private:
    fs::path _Folder;
};

// Raw sound has no header, so sox must be told the layout, and it must match what `Wave` holds.
Arguments RawFormat()
{
    return {"-t", "f32", "-r", std::to_string(Wave::Rate), "-c", std::to_string(Wave::Channels)};
}

/// abc2midi plays on after a wrong note or a short bar, and only says so.
void RefuseComplaints(const std::string& report)
{
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) {
            StudioError error(line);
            // "Error in line-char 12-5" gives 12. A complaint without a place leaves the 0.
            std::sscanf(line.c_str(), "%*s in line-char %d", &error._ScoreLine);
            throw error;
        }
    }
}

} // namespace

Wave PlayScore(const std::string& abc)
{
    const Bench bench;
    const std::string score = bench.File("score.abc"), midi = bench.File("score.mid"), raw = bench.File("score.raw");
    WriteFileAtomic(score, abc);
    // Checked before the MIDI file is played, since a score with mistakes can still yield one.
    RefuseComplaints(bench.Run({"abc2midi", score, "-o", midi}));
    // `-n` and `-i` keep fluidsynth from opening a MIDI input and from waiting at its prompt.
    // `-C0` turns the chorus off.
    bench.Run({"fluidsynth", "-niq", "-r", std::to_string(Wave::Rate), "-C0", "-o", "synth.reverb.room-size=0.55", "-o",
               "synth.reverb.damp=0.4", "-o", "synth.default-soundfont=", "-T", "raw", "-O", "float", "-F", raw,
               WL_SOUND_FONT, midi});
    return Wave::FromBytes(ReadFile(raw));
}

Wave Synthesize(const Arguments& effects)
{
    const Bench bench;
    const std::string raw = bench.File("synth.raw");
    // `-R` makes sox's noise the same on each run, and `-n` stands for an empty input, so that the
    // effects alone make the sound.
    bench.Run(Arguments{"sox", "-R", "-n"} + RawFormat() + Arguments{raw} + effects);
    return Wave::FromBytes(ReadFile(raw));
}

void SaveOgg(const Wave& wave, const fs::path& file)
{
    const Bench bench;
    const std::string raw = bench.File("mix.raw");
    WriteFileAtomic(raw, wave.Bytes());
    // Sox chooses the encoder by the extension of `file`. For Ogg, `-C` sets the quality.
    bench.Run(Arguments{"sox", "-R"} + RawFormat() + Arguments{raw, "-C", "4", file});
}

} // namespace wl::pack
