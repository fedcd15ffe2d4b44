// lumbrook-monkey: random input on a save folder. A failure leaves a driver script that repeats it.

#include "engine/core/Error.h"
#include "engine/desktop/Desktop.h"
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>

#include <fstream>

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;

    Lumbrook::Driver::Options options{.assetFolder = Engine::Desktop::ExecutableFolder() / "Assets"};
    fs::path save;
    int actions = 10000;
    CLI::App command("Plays Lumbrook at random and checks that nothing breaks.", "lumbrook-monkey");
    // The folder must not exist yet, so no earlier progress can slip into the run; `--from` is the
    // way to start from a save.
    command.add_option("--save-dir", options.saveFolder, "A new folder")->required()->check(CLI::NonexistentPath);
    command.add_option("--from", save, "A settings.json to start from")->check(CLI::ExistingFile);
    command.add_option("--seed", options.seed, "The seed of the game and of the input");
    command.add_option("--actions", actions, "How many");
    CLI11_PARSE(command, argc, argv);

    fs::create_directories(options.saveFolder);
    // Must come before the Monkey is made, because its constructor starts the game on this folder.
    if (!save.empty())
        fs::copy_file(save, options.saveFolder / "settings.json");

    // Declared outside the `try` so that the handler can still ask it for the script.
    Lumbrook::Monkey monkey(options);
    try {
        monkey.Play(actions);
    } catch (const std::exception& error) {
        const fs::path script = options.saveFolder / "script.txt";
        // The temporary stream closes the file at the end of this statement, so the script is
        // complete before the log names it.
        std::ofstream(script) << monkey.Script();
        Engine::Log("seed {}: {}; lumbrook-drive repeats it with {}", options.seed, error.what(), script.string());
        return EXIT_FAILURE;
    }
    fmt::print("seed {}: {} actions and nothing broke\n", options.seed, actions);
    return EXIT_SUCCESS;
}
