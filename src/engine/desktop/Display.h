// The window, or an unseen stand-in for one, and the drawing of a stage into it.
#pragma once

#include "engine/desktop/ErrorPage.h"
#include "engine/scene/DrawList.h"
#include "engine/ui/Touch.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <variant>

namespace Engine {

class Stage;

class Display {
public:
    struct Options {
        std::string title;
        /// Without one, the window is a portrait that fits the screen.
        std::optional<glm::ivec2> size;
        /// Draws without any display, for pictures and measurements.
        bool offscreen = false;
    };

    enum class Notice { FocusGained, FocusLost, Minimised, Restored, Quit };
    using Event = std::variant<PointerInput, Notice>;

    /// Throws an Error where there is no display.
    explicit Display(const Options& options);
    ~Display();

    Vec2 PixelSize() const;
    /// The mouse is finger 0. SIGINT and SIGTERM come as Quit, unless the program hears them itself.
    std::optional<Event> NextEvent();
    /// Sleeps until there is an event, or the time is up.
    static void Sleep(double seconds, bool wakeForEvents);

    /// A frame is built, then submitted, then shown or saved.
    const DrawList& Build(Stage& stage);
    void Submit();
    void Present();
    /// Drawing goes on in the background unless something waits for it.
    void WaitUntilDrawn();
    void SavePng(const std::filesystem::path& file);

    /// Until the player closes it; at once where nobody can see the window.
    void ShowErrorPage(const ErrorPage& page);
    /// The system's own box, with no window of the program's, in case none could be made. It may have no font for
    /// anything but plain English.
    static void ShowSystemError(const std::string& title, const std::string& message);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Engine
