/*
 * Formats each message, prints it to stderr through one shared logger, and holds the first 100
 * errors in memory until TakeErrors collects them.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace wl {
namespace {

/// An error that repeats every frame must not fill the memory.
constexpr size_t MaxKeptErrors = 100;

struct Sink {
    spdlog::logger _Logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::mutex _Mutex;
    std::vector<std::string> _Errors;
};

Sink& TheSink()
{
    // Built on first use, so logging works even during static initialization.
    static Sink sink;
    return sink;
}

} // namespace

void Log::Write(Level level, fmt::string_view format, fmt::format_args args)
{
    // Indexed by the value of Level, so the order must match that enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Sink& sink = TheSink();
    std::string text = fmt::vformat(format, args);
    sink._Logger.log(levels[static_cast<int>(level)], text);
    if (level != Level::Error)
        return;
    // Guards the list alone, since the _mt sink locks for itself.
    std::scoped_lock lock(sink._Mutex);
    if (sink._Errors.size() < MaxKeptErrors)
        sink._Errors.push_back(std::move(text));
}

void Log::SetQuiet(bool quiet)
{
    TheSink()._Logger.set_level(quiet ? spdlog::level::warn : spdlog::level::info);
}

std::vector<std::string> Log::TakeErrors()
{
    std::scoped_lock lock(TheSink()._Mutex);
    // Leaves an empty list behind, which makes room for another 100 errors.
    return std::exchange(TheSink()._Errors, {});
}

} // namespace wl
