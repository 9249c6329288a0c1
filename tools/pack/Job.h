#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wl::pack {

namespace fs = std::filesystem;

/// A fault in the content, told as "file:line: message".
class ContentError : public std::runtime_error {
public:
    ContentError(const fs::path& file, int line, std::string_view message);
};

/// One run of the packer: where it reads and writes, and the faults found so far.
/// A fault spoils only its own item, so one run reports them all.
class Job {
public:
    Job(fs::path content, fs::path output, fs::path cache);

    const fs::path& Content() const { return _Content; }
    /// What the game ships, and what the backend serves.
    fs::path Builtin() const { return _Output / "builtin"; }
    fs::path Served() const { return _Output / "served"; }

    /// Runs `work` and keeps what it throws as a fault. Tells whether it went well.
    bool Try(const std::function<void()>& work);
    /// Tries `work(0)` to `work(count - 1)` on every core.
    bool TryEach(std::size_t count, const std::function<void(std::size_t)>& work);
    const std::vector<std::string>& Faults() const { return _Faults; }
    /// Prints the faults and gives the exit status that they call for.
    int Report() const;

    /// The cached file for `recipe`, which must hold all that the result depends on. If there is none yet,
    /// `make` writes it to the path that it is given. Several packers may share the cache.
    fs::path Cached(std::string_view recipe, std::string_view extension,
                    const std::function<void(const fs::path&)>& make) const;

private:
    fs::path _Content, _Output, _Cache;
    std::mutex _Mutex;
    std::vector<std::string> _Faults;
};

} // namespace wl::pack
