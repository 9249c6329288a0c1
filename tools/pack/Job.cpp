/*
 * Runs pieces of work so that an exception becomes an entry in a shared list of faults instead of
 * ending the run. TryEach spreads numbered items over threads through Try, which guards the list
 * with a mutex, and Report turns the list into output and an exit status once the work is done.
 */
#include "pack/Job.h"

#include "pack/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

namespace wl::pack {

ContentError::ContentError(const fs::path& file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message))
{
}

Job::Job(fs::path content, fs::path output, fs::path cache)
    : _Content(std::move(content)), _Output(std::move(output)), _Cache(std::move(cache))
{
}

bool Job::Try(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& fault) {
        // Locked only after `work` has thrown, so calls of Try can be nested. A fault met twice is
        // kept once.
        const std::scoped_lock lock(_Mutex);
        if (std::ranges::find(_Faults, fault.what()) == _Faults.end())
            _Faults.emplace_back(fault.what());
        return false;
    }
}

int Job::Report() const
{
    for (const std::string& fault : _Faults)
        fmt::print(stderr, "error: {}\n", fault);
    return _Faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool Job::TryEach(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> allWell = true;
    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each thread draws the next free index, so slow items do not hold up the rest.
            for (std::size_t i = next++; i < count; i = next++) {
                if (!Try([&] { work(i); }))
                    allWell = false;
            }
        });
    }
    // Destroying the threads joins them; until then they use the locals above.
    workers.clear();
    return allWell;
}

fs::path Job::Cached(std::string_view recipe, std::string_view extension,
                     const std::function<void(const fs::path&)>& make) const
{
    fs::path file = _Cache / (Fingerprint(recipe) + std::string(extension));
    if (!fs::exists(file))
        ReplaceFile(file, make);
    return file;
}

} // namespace wl::pack
