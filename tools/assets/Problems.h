// Everything found wrong with the content, gathered so that one run reports it all.
#pragma once

#include "engine/core/Error.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Assets {

/// May be used from several threads.
class Problems {
public:
    template <class... Args>
    void Add(std::string_view where, fmt::format_string<Args...> format, Args&&... args)
    {
        Record(fmt::format("{}: {}", where, fmt::format(format, std::forward<Args>(args)...)));
    }

    /// Runs the action. What it throws becomes a problem, and the result is then false.
    template <class Action>
    bool Attempt(Action&& action)
    {
        try {
            action();
            return true;
        } catch (const std::exception& error) {
            Record(error.what());
            return false;
        }
    }

    const std::vector<std::string>& Lines() const { return lines; }
    bool Any() const { return !lines.empty(); }

private:
    void Record(std::string line)
    {
        const std::scoped_lock lock(mutex);
        if (std::ranges::find(lines, line) == lines.end())
            lines.push_back(std::move(line));
    }

    std::mutex mutex;
    std::vector<std::string> lines;
};

} // namespace Assets
