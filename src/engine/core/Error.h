// The exception for broken assets and broken contracts, and the log for trouble that the game survives.
#pragma once

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace Engine {

class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...))
    {
    }
};

/// How many lines have been logged. A healthy run logs none.
inline std::atomic<int> loggedLines = 0;

/// Writes one line to standard error.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args)
{
    ++loggedLines;
    std::fprintf(stderr, "lumbrook: %s\n", fmt::format(format, std::forward<Args>(args)...).c_str());
}

} // namespace Engine
