// Writing a file into a built folder as the asset builder would, so that the game takes it for what was built.
#pragma once

#include "engine/core/FileList.h"
#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

/// A copy of a built folder made of links, whose files a test may replace without touching the real ones.
inline void LinkBuilt(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::create_directory(to);
    for (const auto& entry : std::filesystem::directory_iterator(from))
        if (entry.is_directory())
            LinkBuilt(entry, to / entry.path().filename());
        else
            std::filesystem::create_symlink(entry, to / entry.path().filename());
}

/// `name` is the file's path in `folder`, whose FileList records it. A table gives its rows.
inline void WriteBuilt(const std::filesystem::path& folder, const std::string& name, std::string_view bytes,
                       std::optional<int> rows = {})
{
    const std::filesystem::path list = folder / Engine::FileList::FileName;
    Engine::FileList files;
    if (std::filesystem::exists(list))
        files = Engine::FileList::Parse(Engine::ReadFile(list), list.string());
    files.Set(name, Engine::FileFacts::Of(bytes, rows));
    // Either may be a link into the real assets, which must stay as they are.
    for (const auto& [file, text] : {std::pair{folder / name, std::string(bytes)}, {list, files.Text()}}) {
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::remove(file);
        std::ofstream(file, std::ios::binary) << text;
    }
}
