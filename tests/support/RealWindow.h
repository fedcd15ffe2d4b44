// The real game as a process of its own, on a virtual X display with a real mouse.
#pragma once

#include "engine/core/Math.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Lumbrook {

class ChildProcess {
public:
    /// `env` first, so the line may start with settings such as "DISPLAY=:5". All output goes to the log.
    ChildProcess(std::vector<std::string> line, const std::filesystem::path& log);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&& other) noexcept : pid(std::exchange(other.pid, 0)) { }
    ~ChildProcess();

    /// The exit code, or 128 plus the signal that ended it.
    int Wait();
    void Signal(int signal) const;
    /// Signals, then waits.
    int Stop(int signal);
    /// Whether it has not ended yet.
    bool Running() const;

private:
    pid_t pid = 0;
};

class VirtualDisplay {
public:
    static constexpr glm::ivec2 Size{540, 960};

    explicit VirtualDisplay(std::filesystem::path folder);

    /// The command line of a game whose window fills this display, and whose saves are in the folder.
    std::vector<std::string> GameLine() const;

    void Click(Engine::Vec2 pixel) const;
    void Drag(Engine::Vec2 from, Engine::Vec2 to) const;
    /// A key by its X name, such as "Escape", to the window under the mouse.
    void Press(const std::string& key) const;
    /// The close button of each window, as a window manager has it.
    void Close() const;

    /// The screen as 0xRRGGBB, row by row from the top.
    std::vector<uint32_t> Shot() const;

    /// Lists the windows that are made and shown on this display from now on, in a file for `Windows`.
    ChildProcess WatchWindows(const std::filesystem::path& log) const;

private:
    void Mouse(const std::string& commands) const;

    std::filesystem::path folder;
    ChildProcess server;
    std::string setting;
};

struct Windows {
    int made = 0;
    int shown = 0;
};
/// Of the size, from the list that `WatchWindows` keeps.
Windows WindowsOf(glm::ivec2 size, const std::string& list);

void SleepFor(double seconds);
/// Tries again and again, for up to a minute.
bool Eventually(const std::function<bool()>& attempt);

} // namespace Lumbrook
