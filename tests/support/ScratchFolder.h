// A folder that lasts for one test.
#pragma once

#include "engine/core/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Makes a folder with a name of its own under the system's temporary directory, which goes with
// all it holds when the object does.
struct ScratchFolder {
    ScratchFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "lumbrook-test-XXXXXX";
        // The X's are replaced in place, so the call needs the string's own writable buffer.
        path = mkdtemp(name.data());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    bool Has(std::string_view name) const { return std::filesystem::exists(path / name); }
    std::string Read(std::string_view name) const { return Engine::ReadFile(path / name); }
    void Write(std::string_view name, std::string_view text) const { std::ofstream(path / name) << text; }

    std::filesystem::path path;
};
