/*
 * Finds the data folder from the environment and the packed content from the program's own path.
 */
#include "base/Folders.h"

#include <cstdlib>

namespace wl {

namespace fs = std::filesystem;

namespace {

constexpr const char* OwnFolder = "whiskerline";

fs::path PathFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

fs::path DefaultDataFolder()
{
    const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so HOME decides.
    return (dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local" / "share") / OwnFolder;
}

fs::path ShareFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / OwnFolder;
}

} // namespace wl
