// Writing a file into a built folder as the asset builder would, so that the game takes it for what was built.
#pragma once

#include "engine/core/FileList.h"
#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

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
