// lumbrook-bench: what a frame, a start and a long sitting cost, from the finished save.

#include "bench/Allocations.h"
#include "data/GameSetting.h"
#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/desktop/Desktop.h"
#include "engine/desktop/Display.h"
#include "engine/runtime/SettingStore.h"
#include "engine/scene/Stage.h"
#include "framework/Game.h"
#include "framework/GameConstant.h"
#include "monkey/Monkey.h"

#include <benchmark/benchmark.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace Lumbrook {
namespace {

namespace fs = std::filesystem;

// FinishedMap leaves the game where it stands once its opening pop-ups are closed. FullBoard also
// presses StartBtn, so that the measuring begins on the board.
enum class Scene { FinishedMap, FullBoard };

/// The finished save, with a piece on every cell that it left empty.
std::string FullSave()
{
    // The filler is picked by the number of pieces so far, which grows with each one added, so the
    // ids follow in turn. With 20 pieces saved, the first empty cell gets index 20 % 9 = 2, which
    // is 1504, and the next gets 1602.
    constexpr std::array Fillers{1203, 1302, 1504, 1602, 1803, 1904, 2102, 2303, 22002};

    auto settings = nlohmann::json::parse(ReadFile(LUMBROOK_SAVES "/finished.json"));
    // The board is a string of JSON inside the JSON of the settings. It has to be parsed a second
    // time here, and turned back into a string before the whole is dumped.
    auto cells = FromJson<CheckerItemData>(settings[GameSetting::CheckerItemDataKey].get<std::string>());
    for (int row = 0; row < GameConstant::MaxRow; ++row)
        for (int col = 0; col < GameConstant::MaxCol; ++col)
            if (std::ranges::none_of(cells.Items, [&](const auto& cell) { return cell.Row == row && cell.Col == col; }))
                cells.Items.push_back(
                    {Fillers[cells.Items.size() % Fillers.size()], CheckerType::NormalChecker, col, row});
    settings[GameSetting::CheckerItemDataKey] = ToJson(cells);
    return settings.dump();
}

// Owns one running game and the temporary folder that it saves to. Once constructed, the game has
// settled on the wanted scene, so a benchmark can start timing at once.
class Sitting {
public:
    explicit Sitting(Scene scene)
    {
        fs::create_directories(folder);
        std::ofstream(folder / "settings.json") << FullSave();
        game.emplace(Driver::Options{.saveFolder = folder, .assetFolder = Desktop::ExecutableFolder() / "Assets"});
        Settle();
        if (scene == Scene::FullBoard)
            Travel("MainForm/…/StartBtn");
    }
    ~Sitting()
    {
        // The game goes before its folder, so that whatever it still writes while closing is
        // removed as well.
        game.reset();
        fs::remove_all(folder);
    }

    Driver* operator->() { return &*game; }

    void Travel(std::string_view button)
    {
        game->Click(button);
        Settle();
    }

    void Submit()
    {
        // Waiting until the picture is drawn puts the drawing itself into the measured time, and
        // not only the handing over.
        game->Screen().Submit();
        game->Screen().WaitUntilDrawn();
    }
    const DrawList& Build() { return game->Screen().Build(The<Stage>()); }

private:
    /// Waits out the curtain and closes whatever pops up.
    void Settle()
    {
        // Pop-ups can come one after another, so each close is followed by another second of
        // waiting and another look. The check for more than one form keeps the last one open, even
        // if it has a CloseBtn of its own.
        for (game->Wait(4); game->CanClick("…/CloseBtn") && Driver::Forms().size() > 1; game->Wait(1))
            game->Click("…/CloseBtn");
    }

    // The process id keeps two runs at the same time apart. Sittings within one process share the
    // folder, so one must end before the next begins.
    fs::path folder = fs::temp_directory_path() / fmt::format("lumbrook-bench-{}", getpid());
    std::optional<Driver> game;
};

double ResidentMegabytes()
{
    // The first field of statm is the total size and the second the resident one, both in pages.
    // Reading twice into the same variable keeps the second: 25000 pages of 4096 bytes give 102.4.
    // Where the file can't be read, the result is 0.
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * getpagesize()) / 1e6;
}

double PeakMegabytes()
{
    // Linux gives ru_maxrss in units of 1024 bytes. It is the highest value since the process
    // began and never falls, so it includes whatever ran before.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

void UpdateAndDrawList(benchmark::State& state, Scene scene)
{
    Sitting game(scene);
    // A first list is built outside the loop, so that what is allocated only once isn't charged to
    // the measured frames.
    game.Build();
    size_t drawCalls = 0;
    double framesThatAllocate = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const size_t before = AllocationsSoFar();
        game->Frame();
        drawCalls = std::max(drawCalls, game.Build().Batches().size());
        framesThatAllocate += AllocationsSoFar() != before ? 1 : 0;
    }
    state.counters["most draw calls"] = static_cast<double>(drawCalls);
    // A frame counts once, however often it allocates. The counter is divided by the number of
    // iterations: 5 such frames out of 300 give 5 * 60 / 300 = 1.
    state.counters["allocating frames in 60"] = {framesThatAllocate * 60, benchmark::Counter::kAvgIterations};
}

/// Whole frames in turn with ones that only hand SDL the same triangles again.
void WholeFrame(benchmark::State& state, Scene scene)
{
    Sitting game(scene);
    game.Build();
    game.Submit();
    const SystemClock clock;
    double whole = 0;
    double bare = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // Only the stretch from start to middle is reported as the iteration's time. The second
        // Submit has no update and no build before it, and serves as the yardstick.
        const double start = clock.RealSeconds();
        game->Frame();
        game.Build();
        game.Submit();
        const double middle = clock.RealSeconds();
        game.Submit();
        whole += middle - start;
        bare += clock.RealSeconds() - middle;
        state.SetIterationTime(middle - start);
    }
    // The sums are divided, not each pair of frames, so a single odd frame weighs little. 90 ms of
    // whole frames against 30 ms of bare ones give 3.
    state.counters["times bare SDL"] = whole / bare;
}

void WithoutDrawing(benchmark::State& state, Scene scene)
{
    Sitting game(scene);
    for ([[maybe_unused]] const auto iteration : state)
        game->Wait(1);
    // The rate multiplies the 1 by the iterations and divides by the time taken, which gives game
    // seconds per real second. At 2 ms for each Wait(1) it reads 500.
    state.counters["game seconds"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}

/// The frame in which the periodic check hands a changed game to the disk, against the frames around it.
void FrameWithASave(benchmark::State& state)
{
    Sitting game(Scene::FullBoard);
    SettingStore& store = Game::Setting();
    bool gathered = false;
    // The new hook raises the flag and then runs the earlier one, of which it carries a copy, so
    // the store still gathers what it is to write.
    store.beforeWrite = [&gathered, gather = store.beforeWrite] {
        gathered = true;
        gather();
    };
    const SystemClock clock;
    double others = 0;
    int otherFrames = 0;
    for (int move = 0; [[maybe_unused]] const auto iteration : state) {
        // Two different pieces change places, so that there is something to write.
        game->Drag({4, move % 2}, {4, 1 - move % 2});
        ++move;
        // The flag is lowered after the drag, so that a write during the drag itself doesn't
        // count. Frames then run until one sets it. That one alone is the iteration's time, and
        // those before it go into the average of the others.
        for (gathered = false; !gathered;) {
            const double start = clock.RealSeconds();
            game->Frame();
            const double seconds = clock.RealSeconds() - start;
            if (gathered) {
                state.SetIterationTime(seconds);
            } else {
                others += seconds;
                ++otherFrames;
            }
        }
    }
    state.counters["other frames us"] = others / otherFrames * 1e6;
}

/// What a story task, a purchase or a pause waits for: everything on disk before the game goes on.
void SaveAtOnce(benchmark::State& state)
{
    Sitting game(Scene::FullBoard);
    for (int move = 0; [[maybe_unused]] const auto iteration : state) {
        // The drag makes sure that there is a change to save, but its own time is kept out of the
        // result.
        state.PauseTiming();
        game->Drag({4, move % 2}, {4, 1 - move % 2});
        ++move;
        state.ResumeTiming();
        Game::Setting().Save();
    }
}

/// Random play from the finished save on six seeds, with a draw list after every action: the busiest screen found.
void DrawCallsOnAnyScreen(benchmark::State& state)
{
    constexpr int Actions = 3000;
    const fs::path folder = fs::temp_directory_path() / fmt::format("lumbrook-bench-play-{}", getpid());
    size_t most = 0;
    std::string busiest;
    for (uint64_t seed = 1; [[maybe_unused]] const auto iteration : state) {
        // Each seed starts from the same finished save, not from what the one before left behind.
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "settings.json") << ReadFile(LUMBROOK_SAVES "/finished.json");
        Monkey monkey({.saveFolder = folder, .assetFolder = Desktop::ExecutableFolder() / "Assets", .seed = seed++});
        monkey.watch = [&](Driver& game) {
            if (const size_t calls = game.Screen().Build(The<Stage>()).Batches().size(); calls > most) {
                most = calls;
                busiest = fmt::format("{}", Driver::Forms());
            }
        };
        monkey.Play(Actions);
    }
    fs::remove_all(folder);
    state.counters["most draw calls"] = static_cast<double>(most);
    state.SetLabel(busiest);
}

void TripsBetweenMapAndBoard(benchmark::State& state)
{
    constexpr int WarmUpTrips = 20;
    Sitting game(Scene::FinishedMap);
    for (int trip = 0; [[maybe_unused]] const auto iteration : state) {
        for (const char* button : {"MainForm/…/StartBtn", "GameForm/…/BackBtn"}) {
            game.Travel(button);
            game.Build();
            game.Submit();
        }
        // By then, what is loaded once should be in memory, so growth from this value to the one
        // at the end comes from the trips themselves. With fewer than 20 iterations the counter
        // doesn't appear.
        if (++trip == WarmUpTrips)
            state.counters["MB after 20"] = ResidentMegabytes();
    }
    state.counters["MB at the end"] = ResidentMegabytes();
    state.counters["MB at the peak"] = PeakMegabytes();
}

// First, so that the peak is its own.
BENCHMARK(TripsBetweenMapAndBoard)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UpdateAndDrawList, FullBoard, Scene::FullBoard)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UpdateAndDrawList, FinishedMap, Scene::FinishedMap)->Unit(benchmark::kMillisecond);
// The manual time is needed for the value given to SetIterationTime to count. Otherwise the bare
// submission would be in the result too.
BENCHMARK_CAPTURE(WholeFrame, FullBoard, Scene::FullBoard)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeFrame, FinishedMap, Scene::FinishedMap)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawCallsOnAnyScreen)->Iterations(6)->Unit(benchmark::kSecond);
BENCHMARK(FrameWithASave)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAtOnce)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WithoutDrawing, FullBoard, Scene::FullBoard)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WithoutDrawing, FinishedMap, Scene::FinishedMap)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Lumbrook
