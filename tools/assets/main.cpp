// lumbrook-assets: turns the content folder into the game's assets.
#include "assets/Builder.h"
#include "assets/check/Check.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    std::string content = "content";
    std::string output;
    std::string sheets;
    bool check = false;
    // Found through the program's own path, so the default cache stays the same whichever folder
    // the tool is started from. The /proc link exists on Linux.
    std::string cache = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "asset-cache";

    CLI::App app("Turns Lumbrook's content into its assets.");
    app.add_option("--content", content, "The folder of sources")->capture_default_str();
    app.add_option("--cache", cache, "Where finished work is kept")->envname("LUMBROOK_ASSET_CACHE");
    // At least one task must be given, and several may be combined in one run.
    auto* tasks = app.add_option_group("Tasks")->require_option();
    tasks->add_option("--out", output, "Build the assets into this folder");
    tasks->add_option("--sheets", sheets, "Draw labelled contact sheets of the atlases into this folder");
    tasks->add_flag("--check", check, "Check that the content is consistent");
    // On a bad option or a request for help this macro returns from main, so nothing below runs.
    CLI11_PARSE(app, argc, argv);

    Assets::Problems problems;
    // An exception in here becomes a problem, printed below with the rest.
    problems.Attempt([&] {
        if (!std::filesystem::is_directory(content))
            throw Engine::Error("{}: no such folder", content);
        // Read once and shared by all the tasks; problems found while reading don't by themselves
        // stop them.
        const auto art = Assets::Art::Read(Assets::Path(content) / "art", problems);
        if (!output.empty())
            BuildAssets({content, output, cache}, art, problems);
        if (!sheets.empty())
            BuildContactSheets({content, sheets, cache}, art, problems);
        if (check)
            CheckContent(content, art, problems);
    });
    for (const auto& line : problems.Lines())
        fmt::print(stderr, "{}\n", line);
    // Any problem makes the run fail, even when the assets have been written.
    return problems.Any() ? EXIT_FAILURE : EXIT_SUCCESS;
}
