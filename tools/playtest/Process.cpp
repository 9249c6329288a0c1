#include "playtest/Process.h"

#include "base/Log.h"

#include <cstring>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace wl::playtest {

int RunInNewProcess(const std::function<int()>& function)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw Error("Could not start a process: {}", std::strerror(errno));
    if (child == 0) {
        int code = EXIT_FAILURE;
        try {
            code = function();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        std::exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return Killed;
    if (WIFSIGNALED(status))
        fmt::print(stderr, "The game died: {}\n", strsignal(WTERMSIG(status)));
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

ScratchFolder::ScratchFolder(Place place)
{
    // In memory where there is such a place, for the backend waits for the disk at every write. Some systems have a
    // /dev/shm that this user may not write, and there the temporary folder serves.
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    std::vector<std::filesystem::path> parents = {temporary};
    if (place == Place::Memory)
        parents.insert(parents.begin(), "/dev/shm");
    for (const std::filesystem::path& parent : parents) {
        std::string pattern = parent / "whiskerline-XXXXXX";
        if (mkdtemp(pattern.data())) {
            _Path = pattern;
            return;
        }
        if (parent == temporary)
            throw Error("Could not make a folder in {}: {}", parent.string(), std::strerror(errno));
    }
}

ScratchFolder::~ScratchFolder()
{
    std::error_code unused;
    std::filesystem::remove_all(_Path, unused);
}

} // namespace wl::playtest
