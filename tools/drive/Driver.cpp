/*
 * Runs the App on a simulated clock and turns gestures into pointer events for it. Each event goes
 * through Post, which hands it to Touch and then runs a frame, so the game reacts between the
 * steps of a gesture. A click by path finds the button, scrolls to it if need be, asks for a point
 * where a tap would land on it, and taps there. Restart and Crash put a new App in place of the
 * old one, while the clock, the random numbers and the ear belong to the Driver and carry on.
 */
#include "drive/Driver.h"

#include "board/BoardManager.h"
#include "drive/Buttons.h"
#include "engine/core/Error.h"
#include "engine/desktop/Display.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "framework/Game.h"
#include "framework/GameMain.h"

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Lumbrook {
namespace {

// With the press, the release and the closing frame, a swipe takes 13 frames, about 0.22 seconds
// of game time.
constexpr int SwipeFrames = 10;

#if defined(__SANITIZE_ADDRESS__)
/// The graphics driver keeps caches until the process ends, and is unloaded before the leak check could name it.
using GraphicsDriverCaches = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] GraphicsDriverCaches { };
#endif

Button* FindButton(std::string_view path)
{
    // A match that can't be reached is passed over, so a later one with the same pattern may be
    // the one returned.
    for (const NamedButton& entry : ActiveButtons())
        if (Matches(entry.path, path) && Reachable(*entry.button))
            return entry.button;
    return nullptr;
}

Vec2 PixelOfScreen(Vec2 point)
{
    return The<Stage>().ScreenToWindow()(point);
}

} // namespace

void Driver::Ear::Play(int, const SoundFile& sound, bool)
{
    constexpr size_t Memory = 256;
    // The oldest name makes room for the new one, so the list never holds more than 256.
    if (heard.size() == Memory)
        heard.erase(heard.begin());
    heard.push_back(std::filesystem::path(sound.file).stem());
}

Driver::Driver(const Options& options) : options(options), clock(options.start), random(options.seed)
{
    Launch();
}

// Defaulted here because the header only declares Display, and a unique_ptr needs the complete
// type to delete it. Members are destroyed in reverse order, so the App goes before the clock,
// random numbers and ear it was given.
Driver::~Driver() = default;

void Driver::Launch()
{
    fingers.clear();
    closed = false;
    app = std::make_unique<App>(Surroundings{clock, random, ear, options.assetFolder, options.saveFolder},
                                options.platform);
    The<Stage>().Resize(options.size);
}

void Driver::Frame()
{
    clock.Advance(FrameSeconds);
    App::RunFrame(app, FrameSeconds);
}

void Driver::Wait(double seconds)
{
    // Rounds to whole frames: 1.5 seconds are 90 frames, and 0.005 seconds are none.
    for (auto frames = std::llround(seconds / FrameSeconds); frames > 0; --frames)
        Frame();
}

void Driver::Away(double seconds)
{
    fingers.clear();
    The<Game>().OnApplicationFocus(false);
    The<Game>().OnApplicationPause(true);
    // The clock jumps in one step while the game is paused, so no frame runs during the absence.
    // The first one comes after the game has its focus back.
    clock.Advance(seconds);
    The<Game>().OnApplicationPause(false);
    The<Game>().OnApplicationFocus(true);
    Frame();
}

void Driver::Restart()
{
    Quit();
    Launch();
}

void Driver::Crash()
{
    // Skips App::Quit, which is what sets this apart from Restart.
    app.reset();
    Launch();
}

bool Driver::Quit()
{
    const bool saved = app->Quit();
    app.reset();
    return saved;
}

bool Driver::Close()
{
    // Once closed it stays closed, and the App isn't asked again.
    return closed = closed || app->Close();
}

bool Driver::Closed() const
{
    return closed || app->QuitChosen();
}

void Driver::Post(const PointerInput& input)
{
    The<Touch>().Post(input);
    Frame();
}

void Driver::Down(int finger, Vec2 pixel)
{
    // The position is kept per finger because Up is given none and releases where the finger last
    // was.
    Post({PointerInput::Kind::Down, finger, fingers[finger] = pixel});
}

void Driver::Move(int finger, Vec2 pixel)
{
    Post({PointerInput::Kind::Move, finger, fingers[finger] = pixel});
}

void Driver::Up(int finger)
{
    Post({PointerInput::Kind::Up, finger, fingers[finger]});
}

void Driver::Wheel(Vec2 pixel, float notches)
{
    Post({PointerInput::Kind::Wheel, 0, pixel, notches});
}

void Driver::Tap(Vec2 pixel)
{
    Down(0, pixel);
    Up(0);
    // One more, in which what the tap asked for appears.
    Frame();
}

void Driver::Swipe(Vec2 from, Vec2 to)
{
    Down(0, from);
    // Starts at 1 since Down has already touched the starting point: from x 100 to 200 the moves
    // go to 110, 120 and so on, the last exactly to 200.
    for (int step = 1; step <= SwipeFrames; ++step)
        Move(0, glm::mix(from, to, static_cast<float>(step) / SwipeFrames));
    Up(0);
    Frame();
}

bool Driver::CanClick(std::string_view path) const
{
    return FindButton(path) != nullptr;
}

void Driver::Click(std::string_view path)
{
    const Handle<Button> button = FindButton(path);
    if (button && ScrollViewOf(*button))
        ScrollIntoView(*button);
    // Scrolling runs frames in which the button may vanish, so it is tested again. One that still
    // offers no point ends in the error below.
    const auto point = button ? PointOn(*button) : std::nullopt;
    if (!point)
        throw Error("no finger can reach a button '{}'", path);
    Tap(PixelOfScreen(*point));
}

void Driver::ScrollIntoView(const Button& button)
{
    constexpr int MostTurns = 200;
    const ScrollView& scroll = *ScrollViewOf(button);
    const Watch alive = button.Observe();
    // Stops as soon as a tap would land, and gives up after 200 turns or when the button is gone.
    for (int turn = 0; turn < MostTurns && alive.Alive() && !PointOn(button); ++turn) {
        const Vec2 centre = ToScreen(scroll)(scroll.Bounds().Centre());
        const Vec2 way = ToScreen(button)(button.Bounds().Centre()) - centre;
        // The wheel turns over the middle of the view, one notch at a time: a button 300 to the
        // left in a horizontal view gets +1, one to the right -1.
        Wheel(PixelOfScreen(centre), (scroll.Horizontal() ? way.x < 0 : way.y > 0) ? 1 : -1);
    }
}

Vec2 Driver::PixelOf(const Node& node)
{
    return PixelOfScreen(ToScreen(node)(node.IsWidget() ? node.Bounds().Centre() : Vec2{0}));
}

Vec2 Driver::PixelOfWorld(Vec3 point)
{
    return PixelOfScreen(Game::MainCamera().WorldToScreenPoint(point));
}

Vec2 Driver::PixelOfCell(BoardCell cell)
{
    if (!GameMain::HasBoard() || !GameMain::Board().IsOpen())
        throw Error("no board is open");
    if (cell.row < 0 || cell.row >= Board::Row || cell.col < 0 || cell.col >= Board::Col)
        throw Error("the board has no cell ({}, {})", cell.row, cell.col);
    return PixelOfWorld(Board::GetPosition(cell.row, cell.col));
}

Display& Driver::Screen()
{
    const GraphicsDriverCaches unchecked;
    // Made at the first request, so a run without pictures never creates one, and kept when the
    // App is replaced.
    if (!display)
        display = std::make_unique<Display>(Display::Options{.size = options.size, .offscreen = true});
    return *display;
}

void Driver::Shot(const std::filesystem::path& file)
{
    const GraphicsDriverCaches unchecked;
    Screen().Build(The<Stage>());
    Screen().Submit();
    Screen().SavePng(file);
}

} // namespace Lumbrook
