// lumbrook-bot: plays from an empty save to the ending, and says on which day each level, area and event came.

#include "bot/Bot.h"
#include "engine/core/Error.h"
#include "engine/desktop/Desktop.h"

#include <CLI/CLI.hpp>

#include <chrono>

// A mark to reach or pass, not to hit exactly: progress is looked at only between sittings, so a
// jump from 48 to 53 tasks still counts.
constexpr int HalfTheStory = 50;

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;

    // Day 1 starts at 8 here, in place of the driver's default of 10, because the bot derives the
    // day from the number of the sitting and takes 8 to be the hour of the first.
    Lumbrook::Driver::Options options{.assetFolder = Engine::Desktop::ExecutableFolder() / "Assets",
                                      .start = {2027, 3, 1, 8, 0, 0}};
    Lumbrook::Bot::Plan plan;
    fs::path from, midway;
    CLI::App command("Plays Lumbrook from an empty save to its ending, as a player who never pays.", "lumbrook-bot");
    command.add_option("--save-dir", options.saveFolder, "A new folder to keep the save in, else a passing one")
        ->check(CLI::NonexistentPath);
    command.add_option("--from", from, "A settings.json to start from, in place of an empty save")
        ->check(CLI::ExistingFile);
    command.add_option("--seed", options.seed, "The seed of the game");
    command.add_option("--days", plan.mostDays, "The most days to play");
    command.add_option("--sitting", plan.sittingMinutes, "Minutes of each sitting");
    command.add_flag("--trace", plan.trace, "Write each action to standard error");
    command.add_option("--stall-shots", plan.stallShots,
                       "Where to keep a picture of the board after each sitting of a stall of more than three days");
    command.add_option("--midway", midway, "Where to keep a copy of the save halfway through the story");
    CLI11_PARSE(command, argc, argv);

    // Remembered before the next lines fill the folder in. After that a passing folder and one
    // given by --save-dir look the same, and only the passing one may be deleted.
    const bool passing = options.saveFolder.empty();
    if (passing)
        options.saveFolder = fs::temp_directory_path()
            / fmt::format("lumbrook-bot-{}", std::chrono::steady_clock::now().time_since_epoch().count());
    fs::create_directories(options.saveFolder);
    // Played to the end or not, a passing folder goes.
    const auto cleanUp = [&] {
        if (passing)
            fs::remove_all(options.saveFolder);
    };
    // The copy must be in place before the bot is built, because the bot starts from whatever the
    // save folder holds.
    if (!from.empty())
        fs::copy_file(from, options.saveFolder / "settings.json");
    try {
        Lumbrook::Bot bot(options, plan);
        // Without --midway this starts out true, so the copy below is never tried.
        bool keptMidway = midway.empty();
        const bool finished = bot.PlayToTheEnd([&](const Lumbrook::Bot& played) {
            fmt::print(stderr, "day {:>2}: level {:>2}, {:>3} story tasks\n", played.Day(), played.Level(),
                       played.StoryDone());
            if (!keptMidway && played.StoryDone() >= HalfTheStory) {
                fs::copy_file(options.saveFolder / "settings.json", midway, fs::copy_options::overwrite_existing);
                keptMidway = true;
            }
        });
        fmt::print("seed {}\n{}", options.seed, bot.Table());
        fmt::print("longest stretch without a story task: {:.2f} days\n", bot.LongestStall());
        if (const auto wait = bot.FirstEnergyWait())
            fmt::print("first wait for energy after {:.1f} minutes of play\n", *wait);
        cleanUp();
        // An unfinished run has printed its table all the same, and differs only in this message
        // and the exit code.
        if (!finished) {
            fmt::print("the ending wasn't reached in {} days\n", plan.mostDays);
            return EXIT_FAILURE;
        }
    } catch (const std::exception& error) {
        // The bot belongs to the try block, so it has already been destroyed when its folder is
        // deleted here.
        cleanUp();
        fmt::print(stderr, "seed {}: {}\n", options.seed, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
