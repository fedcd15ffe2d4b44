// The real App on a simulated clock, played with fingers. It draws only when asked for a picture.
#pragma once

#include "app/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/runtime/AudioDevice.h"
#include "engine/ui/Touch.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Display;
} // namespace Engine

namespace Lumbrook {

struct BoardCell {
    int row, col;
};

/// Whatever can't be done throws an Error that says why. Points are window pixels from the top left.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    struct Options {
        std::filesystem::path saveFolder;
        std::filesystem::path assetFolder;
        uint64_t seed = 1;
        glm::ivec2 size{540, 960};
        DateTime start{2027, 3, 1, 10, 0, 0};
        Platform platform;
    };

    /// Keeps the names of the sounds instead of playing them.
    struct Ear final : AudioDevice {
        void Play(int voice, const SoundFile& sound, bool loop) override;
        std::vector<std::string> heard; ///< the latest, oldest first
    };

    explicit Driver(const Options& options);
    ~Driver();

    /// Carries out one line of a script; `state` is its only line with an answer.
    std::string Run(std::string_view line);

    void Frame();
    void Wait(double seconds);
    void Away(double seconds);
    void ShiftClock(int64_t seconds) { clock.Shift(seconds); }
    void Restart();
    /// Ends the App as a crash would, and starts a new one.
    void Crash();
    /// False if the last save failed, which has been logged.
    bool Quit();
    /// The window's close button: true if the game may quit now, or else it asks the player first.
    bool Close();
    /// The window was closed, or the player has answered its question by quitting: the game may quit.
    bool Closed() const;

    // Each of these takes a frame.
    void Down(int finger, Vec2 pixel);
    void Move(int finger, Vec2 pixel);
    void Up(int finger);
    void Wheel(Vec2 pixel, float notches);

    void Tap(Vec2 pixel);
    void Swipe(Vec2 from, Vec2 to);
    void Cell(BoardCell cell) { Tap(PixelOfCell(cell)); }
    void Drag(BoardCell from, BoardCell to) { Swipe(PixelOfCell(from), PixelOfCell(to)); }
    /// "…" or "..." in the path stands for any number of steps. Of several matches the first is clicked.
    void Click(std::string_view path);
    bool CanClick(std::string_view path) const;

    /// Where a node of the interface or of the world is in the window.
    static Vec2 PixelOf(const Node& node);
    static Vec2 PixelOfWorld(Vec3 point);
    static Vec2 PixelOfCell(BoardCell cell);

    void Shot(const std::filesystem::path& file);
    Display& Screen();

    // What a player could see, and the records behind it.
    static std::string ProcedureName();
    static std::vector<std::string> Forms();
    static std::vector<std::string> Buttons();
    static std::vector<std::string> Texts();
    static std::string State();

    Ear ear;

private:
    void Launch();
    void Post(const PointerInput& input);
    void ScrollIntoView(const Button& button);

    Options options;
    SimulatedClock clock;
    Random random;
    std::map<int, Vec2> fingers;
    std::unique_ptr<Display> display;
    std::unique_ptr<App> app;
    bool closed = false;
};

} // namespace Lumbrook
