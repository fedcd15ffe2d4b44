// The folder of the saves: its lock, and the file work that no crash can leave half done.
#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

class SaveFolder {
public:
    /// Throws an Error when another copy of the game holds the folder. One that can't be made fails each write instead.
    explicit SaveFolder(std::filesystem::path path);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    std::filesystem::path File() const { return path / "settings.json"; }
    std::filesystem::path Backup() const { return path / "settings.json.bak"; }

    /// Replaces the file in one step and keeps the old one as the backup. If it throws, the old one is still in place.
    void Write(std::string_view text);

    /// Moves an unreadable file to a name of its own. Until that has worked, nothing is written over it.
    void SetAside(const std::filesystem::path& file);

    /// Keeps a damaged text in a new file, if it can.
    void KeepCopy(std::string_view text) const;

private:
    bool Lock();
    std::filesystem::path FreeName() const;

    std::filesystem::path path;
    int descriptor = -1;
    bool fileInTheWay = false;
};

} // namespace Engine
