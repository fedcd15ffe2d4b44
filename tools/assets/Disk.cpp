/*
 * Helpers for finding, parsing and replacing files, and for temporary folders.
 */
#include "assets/Disk.h"

#include "engine/core/Files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>

namespace Assets {

namespace fs = std::filesystem;

std::vector<Path> FindFiles(const Path& folder, std::string_view extension)
{
    std::vector<Path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                files.push_back(entry.path());
    // Directories are listed in no fixed order; sorting keeps the order of work and of problems
    // the same between runs.
    std::ranges::sort(files);
    return files;
}

Engine::Markup ReadMarkup(const Path& file)
{
    return Engine::Markup::Parse(Engine::ReadFile(file), file.string());
}

void WriteAtomically(const Path& file, std::string_view bytes)
{
    static std::atomic<int> serial;
    fs::create_directories(fs::absolute(file).parent_path());
    // The process id and counter keep two writers from sharing a draft. It lies beside the target
    // because a rename can't cross file systems.
    const Path draft = fmt::format("{}.{}-{}.tmp", file.string(), getpid(), serial++);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushes what is buffered, so that a full disk shows in the test below, before the old file
    // is replaced.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw Engine::Error("{}: can't be written", file.string());
    }
    fs::rename(draft, file);
}

ScratchFolder::ScratchFolder()
{
    // mkdtemp overwrites the X's in place with the name it chose.
    std::string pattern = fs::temp_directory_path() / "lumbrook-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Engine::Error("{}: can't be created", pattern);
    folder = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // Keeps remove_all from throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace Assets
