// Finding source files and writing results safely.
#pragma once

#include "engine/core/Markup.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Assets {

using Path = std::filesystem::path;

/// The files with that extension in the folder and below it, sorted. A missing folder has none.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension);

Engine::Markup ReadMarkup(const Path& file);

/// Creates the folders on the way. Another process sees the old file or the new one, never half of one.
void WriteAtomically(const Path& file, std::string_view bytes);

/// A temporary folder that goes with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    Path operator/(const Path& name) const { return folder / name; }

private:
    Path folder;
};

} // namespace Assets
