/// The game's state is static, so each launch of it gets a process and each play-through a folder of its own.
#pragma once

#include <filesystem>
#include <functional>

namespace wl::playtest {

/// Runs the function in a child process and gives its exit code. An exception or a signal is a failure, and is
/// printed. The caller must not have started a thread.
int RunInNewProcess(const std::function<int()>& function);

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _Path; }

private:
    std::filesystem::path _Path;
};

} // namespace wl::playtest
