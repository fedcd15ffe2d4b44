// lumbrook-drive: plays the script on its standard input. docs/driver.md lists the lines.

#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "engine/core/Error.h"
#include "engine/desktop/Desktop.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iomanip>
#include <iostream>

namespace {

// A `std::tm` counts years from 1900 and months from 0, so "2027-03-01 10:00:00" is read as 127
// and 2 and returned as 2027 and 3. The error is one of CLI11's own because this runs while the
// arguments are parsed, where CLI11_PARSE turns it into a message and an exit code.
Engine::DateTime ParseStart(const std::string& text)
{
    std::tm t{};
    if (!(std::istringstream(text) >> std::get_time(&t, "%Y-%m-%d %H:%M:%S")))
        throw CLI::ValidationError("--start", "expected a time such as \"2027-03-01 10:00:00\"");
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

int Drive(const Lumbrook::Driver::Options& options)
{
    // Stays 0 until the first line is asked for, so a failure while the Driver is being made is
    // logged without a line number.
    int number = 0;
    std::string line;
    try {
        Lumbrook::Driver driver(options);
        // `Closed()` is tested first, so no further input is read once the game has closed. The
        // count goes up before the read, which makes the first line number 1.
        while (!driver.Closed() && (++number, std::getline(std::cin, line)))
            if (const std::string answer = driver.Run(line); !answer.empty())
                std::cout << answer << std::endl;
        return driver.Quit() ? EXIT_SUCCESS : EXIT_FAILURE; // a last save that failed has been logged
    } catch (const std::exception& error) {
        Engine::Log("{}{}", number > 0 ? fmt::format("line {} ({}): ", number, line) : "", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The signal's default action would end the process before the write could return an error.
    std::signal(SIGXFSZ, SIG_IGN); // a write past a file-size limit fails, as the game's does
    Lumbrook::Driver::Options options{.assetFolder = Engine::Desktop::ExecutableFolder() / "Assets"};
    CLI::App command("Plays Lumbrook on a simulated clock, by the script on standard input.", "lumbrook-drive");
    command.add_option("--save-dir", options.saveFolder, "Where progress is kept")->type_name("DIR")->required();
    command.add_option("--assets", options.assetFolder, "The Assets folder (default: beside the program)")
        ->type_name("DIR");
    command.add_option("--seed", options.seed, "The seed of the random numbers");
    Lumbrook::AddSizeOption(
        command, [&](glm::ivec2 size) { options.size = size; }, fmt::format("{}x{}", options.size.x, options.size.y));
    // Without the option this callback doesn't run, and `options.start` keeps its default.
    command.add_option_function<std::string>(
        "--start", [&](const std::string& text) { options.start = ParseStart(text); }, "The wall clock at the start");
    Lumbrook::TellMistakes(command);
    CLI11_PARSE(command, argc, argv);
    return Drive(options);
}
