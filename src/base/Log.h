/// The log, and the one exception type. An error is a fault of ours and fails any test that logs it; a warning is a
/// fault from outside that was handled.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace wl {

class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)))
    {
    }
};

class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warn(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Warn, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    /// Leaves out everything below a warning.
    static void SetQuiet(bool quiet);
    /// The first errors logged since the last call, from any thread.
    static std::vector<std::string> TakeErrors();

private:
    enum class Level { Info, Warn, Error };
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

/// Runs one piece of a frame: what it throws is logged, and the game goes on.
template <class Function>
void Guarded(Function&& function)
{
    try {
        function();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

} // namespace wl
