// The exception for broken assets and broken contracts, and the log for trouble that the game survives.
#pragma once

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace Engine {

class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...))
    {
    }
};

/// What a run that can't go on stopped for, for the page that tells the player.
enum class StopReason {
    Other,
    Asset,       ///< a file of the installed game is damaged or missing: `subject` is its path within the assets
    SaveFolder,  ///< the folder of the saves can't be used: `subject` is the folder
    AnotherCopy, ///< another copy of the game holds the saves: `subject` is the folder
};

/// An Error that says, besides its words for the log, which of the known failures it is.
class StopError : public Error {
public:
    template <class... Args>
    StopError(StopReason reason, std::string subject, fmt::format_string<Args...> format, Args&&... args)
        : Error(format, std::forward<Args>(args)...), reason(reason), subject(std::move(subject))
    {
    }

    StopReason reason;
    std::string subject;
};

/// How many complaints have been logged. A healthy run logs none.
inline std::atomic<int> loggedLines = 0;

/// Writes one line to standard error, a complaint.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args)
{
    ++loggedLines;
    std::fprintf(stderr, "lumbrook: %s\n", fmt::format(format, std::forward<Args>(args)...).c_str());
}

/// Writes one line to standard error about what this machine can't do, which the game works around: no complaint.
template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args)
{
    std::fprintf(stderr, "lumbrook: %s\n", fmt::format(format, std::forward<Args>(args)...).c_str());
}

} // namespace Engine
