/// The game's state is static, so each launch of it gets a process and each play-through a folder of its own.
#pragma once

#include <filesystem>
#include <functional>

namespace wl::playtest {

inline constexpr int Killed = -1;

/// Runs the function in a child process and gives its exit code, or `Killed`. An exception or a crash is a failure, and
/// is printed. The caller must not have started a thread.
int RunInNewProcess(const std::function<int()>& function);

class ScratchFolder {
public:
    /// In memory where there is such a place, unless what is measured is the disk.
    enum class Place { Memory, Disk };

    explicit ScratchFolder(Place place = Place::Memory);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _Path; }

private:
    std::filesystem::path _Path;
};

} // namespace wl::playtest
