/*
 * Runs the game as a separate process on a virtual X display and handles it from outside, as a
 * user would. ChildProcess starts and reaps each program, with its output in a log file.
 * VirtualDisplay starts Xvfb, learns its number from that log and passes it as a DISPLAY setting
 * to the tools that click, take shots and watch windows. WindowsOf then counts windows in the
 * watch's log. Waiting for other processes goes through Eventually, which gives up after a minute.
 */
#include "support/RealWindow.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/desktop/Desktop.h"
#include "support/CloseRequest.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <regex>
#include <set>
#include <thread>

namespace Lumbrook {

using namespace Engine;

// `line` is what `env` takes: options, then settings, then the program. {"DISPLAY=:5", "xwd",
// "-root"} becomes env LSAN_OPTIONS=detect_leaks=0 DISPLAY=:5 xwd -root.
ChildProcess::ChildProcess(std::vector<std::string> line, const std::filesystem::path& log)
{
    // Under the leak check the window system's libraries report what they keep until the end, from modules that are
    // gone by then, so that no suppression can name them. The game's own leaks are checked by the tests in process.
    const auto command = std::ranges::find_if(line, [](const std::string& word) { return !word.starts_with('-'); });
    line.emplace(command, "LSAN_OPTIONS=detect_leaks=0");
    line.insert(line.begin(), "env");
    // Pointers are taken only now that the line is complete, since an insertion would move the
    // strings they point into.
    std::vector<char*> arguments;
    for (std::string& word : line)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Both streams share one open file and so one position, which keeps them from overwriting each
    // other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // This reports only a failure to start `env`. A missing program shows up later, as the exit
    // code of `env`.
    const int failure = posix_spawnp(&pid, "env", &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0)
        throw Error("could not start {}", line.back());
}

ChildProcess::~ChildProcess()
{
    if (pid != 0)
        Stop(SIGTERM);
}

// Gives the exit code, or 128 plus the signal that ended the process: 137 after SIGKILL, which is
// sent if it hasn't ended within a minute.
int ChildProcess::Wait()
{
    int status = 0;
    if (!Eventually([&] { return waitpid(pid, &status, WNOHANG) != 0; })) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    // Marks the child as reaped, so that the destructor doesn't signal a number that the system
    // may have given to another process.
    pid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Only for use before Wait: with a pid of 0, kill would reach the caller's whole process group.
void ChildProcess::Signal(int signal) const
{
    kill(pid, signal);
}

bool ChildProcess::Running() const
{
    siginfo_t info{};
    // WNOWAIT leaves an ended child to be reaped, so Wait can still fetch its status. With
    // WNOHANG, a child that still runs leaves si_pid at 0.
    return waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

int ChildProcess::Stop(int signal)
{
    Signal(signal);
    return Wait();
}

// `folder` has to be initialised before `server`, whose log path is built from it.
VirtualDisplay::VirtualDisplay(std::filesystem::path scratch)
    : folder(std::move(scratch)),
      server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", Size.x, Size.y)},
             folder / "display.log")
{
    // The server picks a free display and prints its number on a line of its own.
    const bool started = Eventually([this] {
        const std::string log = ReadFile(folder / "display.log");
        for (const auto line : SplitLines(log))
            if (ParseNumber<int>(line) && log.ends_with('\n'))
                setting = fmt::format("DISPLAY=:{}", line);
        return !setting.empty();
    });
    if (!started)
        throw Error("Xvfb didn't start: {}", ReadFile(folder / "display.log"));
}

std::vector<std::string> VirtualDisplay::GameLine() const
{
    return {setting,
            "SDL_VIDEODRIVER=x11",
            "SDL_AUDIODRIVER=dummy",
            "LC_ALL=C",
            Desktop::ExecutableFolder() / "lumbrook",
            "--save-dir",
            folder,
            "--size",
            fmt::format("{}x{}", Size.x, Size.y)};
}

void VirtualDisplay::Click(Vec2 pixel) const
{
    Mouse(fmt::format("mousemove {:.0f} {:.0f} click 1", pixel.x, pixel.y));
}

void VirtualDisplay::Drag(Vec2 from, Vec2 to) const
{
    Mouse(fmt::format("mousemove {:.0f} {:.0f} mousedown 1 sleep 0.05 mousemove {:.0f} {:.0f} sleep 0.05 mouseup 1",
                      from.x, from.y, to.x, to.y));
}

void VirtualDisplay::Press(const std::string& key) const
{
    // The pointer goes to the middle first, because X sends keys to the window under it while no
    // window has taken the focus.
    Mouse(fmt::format("mousemove {} {} key {}", Size.x / 2, Size.y / 2, key));
}

void VirtualDisplay::Close() const
{
    if (!RequestClose(setting.substr(setting.find('=') + 1)))
        throw Error("no window takes a close request");
}

std::vector<uint32_t> VirtualDisplay::Shot() const
{
    const std::filesystem::path file = folder / "shot.xwd";
    // A window that goes while the screen is read makes xwd fail, so it has a few tries.
    const auto shoot = [&] {
        return ChildProcess({setting, "xwd", "-root", "-silent", "-out", file}, folder / "shot.log").Wait() == 0;
    };
    if (!shoot() && !shoot() && !shoot())
        throw Error("xwd failed: {}", ReadFile(folder / "shot.log"));
    // A header of big-endian words, the colour map and then the pixels, in the server's byte order.
    const std::string bytes = ReadFile(file);
    // Reads the 32-bit word at a word index, not a byte offset: bytes 00 00 02 1c give 540. A file
    // too short for it makes at() throw.
    const auto word = [&](size_t index) {
        uint32_t value = 0;
        for (size_t at = index * 4; at < index * 4 + 4; ++at)
            value = value << 8 | static_cast<uint8_t>(bytes.at(at));
        return value;
    };
    const auto [headerSize, width, height, bitsPerPixel, bytesPerLine, colours] =
        std::tuple{word(0), word(4), word(5), word(11), word(12), word(19)};
    constexpr size_t ColourSize = 12;
    // The pixels follow the colour map: a header of 160 bytes and 256 colours put them at 160 +
    // 256 * 12 = 3232.
    const size_t start = headerSize + colours * ColourSize;
    // The last test keeps the unchecked indexing below within the file.
    if (glm::ivec2(width, height) != Size || bitsPerPixel % 8 != 0 || bytes.size() < start + height * bytesPerLine)
        throw Error("{}: not a shot of the whole screen", file.string());
    std::vector<uint32_t> pixels;
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x) {
            // Rows are bytesPerLine apart, which may be more than the pixels fill. At 32 bits and
            // 2160 bytes a line, pixel (10, 2) lies 4320 + 40 bytes after the start.
            const auto* pixel =
                reinterpret_cast<const uint8_t*>(&bytes[start + y * bytesPerLine + x * bitsPerPixel / 8]);
            // The bytes come as blue, green, red, and the result is 0xRRGGBB: 30 20 10 in hex
            // gives 0x102030. A fourth byte is dropped.
            pixels.push_back(pixel[2] << 16 | pixel[1] << 8 | pixel[0]);
        }
    return pixels;
}

ChildProcess VirtualDisplay::WatchWindows(const std::filesystem::path& log) const
{
    ChildProcess watch({setting, "xev", "-root", "-event", "substructure"}, log);
    // The watch says nothing until a window comes: one of its own that it sees made shows that it looks.
    const bool watching = Eventually([&] {
        // The marker windows end up in the same log; their size of 1x1 lets WindowsOf tell them
        // from the game's.
        ChildProcess({setting, "timeout", "0.1", "xev", "-geometry", "1x1"}, folder / "marker.log").Wait();
        return ReadFile(log).find("CreateNotify") != std::string::npos;
    });
    if (!watching)
        throw Error("xev didn't watch the windows: {}", ReadFile(log));
    return watch;
}

void VirtualDisplay::Mouse(const std::string& commands) const
{
    std::vector<std::string> line{setting, "xdotool"};
    // The commands are split at spaces with no quoting, so no argument may contain one.
    for (const auto word : SplitWords(commands))
        line.emplace_back(word);
    if (ChildProcess(line, folder / "mouse.log").Wait() != 0)
        throw Error("xdotool failed: {}", ReadFile(folder / "mouse.log"));
}

Windows WindowsOf(glm::ivec2 size, const std::string& list)
{
    // Each event is a paragraph, whose second line names the window: "parent 0x50d, window 0x400002, (0,0), width 540,
    // height 960, …" where it was made, "event 0x50d, window 0x400002, …" where it was shown.
    static const std::regex made(R"(CreateNotify event.*\n.* window (0x[0-9a-f]+), \(.*\), width (\d+), height (\d+))");
    static const std::regex shown(R"(MapNotify event.*\n.* window (0x[0-9a-f]+),)");
    std::set<std::string> ours;
    // Only the size at creation counts: for 540x960, a window made at 1x1 is left out even if it
    // grows later.
    for (std::sregex_iterator match(list.begin(), list.end(), made), end; match != end; ++match)
        if (std::stoi((*match)[2]) == size.x && std::stoi((*match)[3]) == size.y)
            ours.insert((*match)[1].str());
    Windows windows{.made = static_cast<int>(ours.size())};
    std::set<std::string> seen;
    // A window that is hidden and shown again has several MapNotify events, but `seen` lets it
    // count once.
    for (std::sregex_iterator match(list.begin(), list.end(), shown), end; match != end; ++match)
        if (ours.contains((*match)[1].str()) && seen.insert((*match)[1].str()).second)
            ++windows.shown;
    return windows;
}

void SleepFor(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool Eventually(const std::function<bool()>& attempt)
{
    // The deadline is checked only between attempts, so an attempt that blocks can outlast the
    // minute.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (; std::chrono::steady_clock::now() < deadline; SleepFor(0.01))
        if (attempt())
            return true;
    return false;
}

} // namespace Lumbrook
