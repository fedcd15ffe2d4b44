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
    bool placed = false; ///< the new file had taken its name when the write failed
};

class SaveFolder {
public:
    /// Makes the folder if it must, locks it, and proves that it can hold a file by making one and taking it away.
    /// Throws an Error when it can't be used, or another copy of the game holds it.
    explicit SaveFolder(std::filesystem::path path);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    static constexpr auto FileName = "settings.json";
    static constexpr auto BackupName = "settings.json.bak";

    std::filesystem::path File() const { return path / FileName; }
    std::filesystem::path Backup() const { return path / BackupName; }

    /// What the files at the two names were when they were read, which decides what becomes of them.
    struct Damage {
        bool file = false;   ///< never becomes the backup: it is kept aside as the new file replaces it
        bool backup = false; ///< kept aside before a whole file takes its place
    };

    /// Replaces the file in one step and keeps the old one as the backup, unless it was damaged. A WriteFailure leaves
    /// the old one in place, unless it says that the new one was placed. Whatever else stands at the names it uses is
    /// set aside first.
    void Write(std::string_view text, Damage damage);

    /// How many damaged copies are kept: the newest.
    static constexpr int KeptCopies = 10;

private:
    void Prove() const;
    StopError Unusable(int code, std::string_view why = {}) const;
    void ClearTheWay(const std::filesystem::path& name) const;
    void KeepDamaged(const std::filesystem::path& name) const;
    void WriteNew(const std::filesystem::path& name, std::string_view text) const;
    void Sync() const;
    std::filesystem::path FreeName(std::string_view stem) const;

    std::filesystem::path path;
    int descriptor = -1;
};

} // namespace Engine
