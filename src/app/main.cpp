// The game in its window.

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/StopPage.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Interruption.h"
#include "engine/core/Random.h"
#include "engine/desktop/Desktop.h"
#include "engine/desktop/Display.h"
#include "engine/scene/Stage.h"
#include "framework/Game.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>

namespace Lumbrook {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
/// After a stall the game goes on from where it was; its timers catch up by the real clock.
constexpr double LongestFrame = 0.1;
constexpr double MinimisedNap = 0.5;

constexpr std::array QuitSignals{SIGINT, SIGTERM, SIGHUP};

/// Set by SIGINT, SIGTERM and SIGHUP, which end the game as closing its window does, but without asking first. Heard
/// from the start of main, so that a signal while the window opens or the game loads is honoured at the first frame,
/// after a last save.
std::atomic<bool> quitSignalled = false;
// The handler may run on any thread, and may touch only what takes no lock.
static_assert(decltype(quitSignalled)::is_always_lock_free);

void HearQuitSignals()
{
    struct sigaction hear { };
    hear.sa_handler = [](int signal) {
        // A second signal ends a quit that is stuck, though never halfway through a write, if either of the two is a
        // SIGINT or a SIGTERM, by the later of those: a closing terminal may hang up twice. Two may come at once, on
        // two threads, so what each has heard is counted only after it has been noted.
        static std::atomic<int> heard = 0;
        static std::atomic<int> ending = 0;
        quitSignalled = true;
        if (signal != SIGHUP)
            ending = signal;
        if (++heard >= 2 && ending != 0)
            EndAfterWrites(ending);
    };
    // One at a time, so that two that come together are a first and a second. A signal that asks for a quit must not
    // fail the writes of the last save on the way to it.
    hear.sa_flags = SA_RESTART;
    sigemptyset(&hear.sa_mask);
    for (const int signal : QuitSignals)
        sigaddset(&hear.sa_mask, signal);
    for (const int signal : QuitSignals)
        sigaction(signal, &hear, nullptr);
}

struct Options {
    std::optional<std::filesystem::path> saveFolder; ///< given, even empty, or else the user's data folder
    std::filesystem::path assetFolder;
    std::optional<glm::ivec2> size;
};

class GameWindow {
public:
    GameWindow(Display& display, const Places& places)
        : display(display), app(std::make_unique<App>(Surroundings{clock, random, *audio, places.assets, *places.saves,
                                                                   Desktop::SystemLanguage()}))
    {
    }

    /// Until the player quits; the status that the game ends with.
    int Run()
    {
        for (double lastFrame = clock.RealSeconds(), due = lastFrame; !quitting && !quitSignalled;) {
            Display::Sleep(minimised ? MinimisedNap : due - clock.RealSeconds(), minimised);
            const double now = clock.RealSeconds();
            due = std::max(due + FrameSeconds, now);

            while (const auto event = display.NextEvent())
                std::visit([this](auto what) { Handle(what); }, *event);
            The<Stage>().Resize(display.PixelSize());
            App::RunFrame(app, static_cast<float>(std::min(now - std::exchange(lastFrame, now), LongestFrame)));
            quitting = quitting || app->QuitChosen();
            if (!minimised) {
                display.Build(The<Stage>());
                display.Submit();
                display.Present();
            }
        }
        return app->Quit() ? EXIT_SUCCESS : EXIT_FAILURE; // a last save that failed has been logged
    }

private:
    static void Handle(const PointerInput& input) { The<Touch>().Post(input); }

    void Handle(Display::Notice notice)
    {
        using enum Display::Notice;
        if (notice == Quit)
            quitting = quitting || app->Close(); // or it asks first, while saving fails
        else if (notice == FocusGained || notice == FocusLost)
            The<Game>().OnApplicationFocus(notice == FocusGained);
        else
            The<Game>().OnApplicationPause(minimised = notice == Minimised);
    }

    Display& display;
    SystemClock clock;
    Random random{std::random_device{}()};
    std::unique_ptr<AudioDevice> audio = Desktop::OpenAudio();
    std::unique_ptr<App> app;
    bool minimised = false;
    bool quitting = false;
};

/// From the moment the player is told why the game stops, a signal ends it at once.
void EndAtOnceOnSignals()
{
    struct sigaction end { };
    end.sa_handler = [](int) { _exit(EXIT_FAILURE); };
    sigemptyset(&end.sa_mask);
    for (const int signal : QuitSignals)
        sigaction(signal, &end, nullptr);
}

/// Until the player closes it, in the window if there is one. Nothing that ends the game writes to the save.
void TellWhyItStops(Display* display, const StopCause& cause, const Places& places)
{
    EndAtOnceOnSignals();
    if (quitSignalled)
        return; // the player has asked for the end already
    const auto page = StopPage(cause, PlayersLanguage(places.saves, Desktop::SystemLanguage()), places);
    if (display && page)
        display->ShowErrorPage(*page);
    else
        Display::ShowSystemError("Lumbrook", PlainStopText(cause));
}

int Play(const Options& options)
{
    std::optional<Display> display;
    Places places{options.assetFolder, options.saveFolder};
    try {
        if (places.assets.empty())
            places.assets = Desktop::ExecutableFolder() / "Assets";
        display.emplace(Display::Options{"Lumbrook", options.size});
        if (!places.saves)
            places.saves = Desktop::DataFolder("lumbrook");
        return GameWindow(*display, places).Run();
    } catch (const std::exception& error) {
        Log("{}", error.what());
        TellWhyItStops(display ? &*display : nullptr, StopCause::Of(error), places);
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace Lumbrook

int main(int argc, char** argv)
{
    Lumbrook::HearQuitSignals();
    // Past a file-size limit a write fails, as on a full disk, and the banner says so; the signal would end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    Lumbrook::Options options;
    CLI::App command("Lumbrook: merge, deliver, and bring a valley back to life.", "lumbrook");
    command.add_option("--save-dir", options.saveFolder, "Where progress is kept (default: the user's data folder)")
        ->type_name("DIR");
    command.add_option("--assets", options.assetFolder, "The Assets folder (default: beside the program)")
        ->type_name("DIR");
    Lumbrook::AddSizeOption(
        command, [&](glm::ivec2 size) { options.size = size; }, "a portrait that fits the screen");
    command.set_version_flag("--version", std::string("Lumbrook ") + Pellfold::Game::Version());
    Lumbrook::TellMistakes(command);
    CLI11_PARSE(command, argc, argv);
    return Lumbrook::Play(options);
}
