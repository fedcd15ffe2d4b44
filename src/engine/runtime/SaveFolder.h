// The folder of the saves: its lock, and the file work that no crash can leave half done.
#pragma once

#include "engine/core/Error.h"

#include <filesystem>
#include <string_view>

namespace Engine {

/// A write that the system refused, with its reason as an errno value.
class WriteFailure : public Error {
public:
    WriteFailure(int code, const std::filesystem::path& path);
    int code;
};

class SaveFolder {
public:
    /// Makes the folder if it must and locks it. Throws an Error when it can't be used, or another copy of the game
    /// holds it.
    explicit SaveFolder(std::filesystem::path path);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    std::filesystem::path File() const { return path / "settings.json"; }
    std::filesystem::path Backup() const { return path / "settings.json.bak"; }

    /// Replaces the file in one step and keeps the old one as the backup, unless told not to. A WriteFailure leaves the
    /// old one in place. Whatever else stands at the names it uses is set aside first.
    void Write(std::string_view text, bool keepOldAsBackup = true);

    /// Moves an unreadable file to a name of its own. Until that has worked, nothing is written over it.
    void SetAside(const std::filesystem::path& file);

    /// Keeps a damaged text in a new file, if it can.
    void KeepCopy(std::string_view text) const;

private:
    void ClearTheWay(const std::filesystem::path& name) const;
    void WriteNew(const std::filesystem::path& name, std::string_view text) const;
    std::filesystem::path FreeName(std::string_view stem) const;

    std::filesystem::path path;
    int descriptor = -1;
    bool fileInTheWay = false;
};

} // namespace Engine
