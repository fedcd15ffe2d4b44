// The folder of the saves: its lock, and the file work that no crash can leave half done.
#pragma once

#include "engine/core/Error.h"
#include "engine/runtime/SaveMoment.h"

#include <sys/types.h>

#include <filesystem>
#include <string_view>
#include <utility>

namespace Engine {

/// A write that the system refused, with its reason as an errno value.
class WriteFailure : public Error {
public:
    WriteFailure(int code, const std::filesystem::path& path);
    int code;
    bool placed = false;  ///< the new file had taken its name when the write failed
    bool rotated = false; ///< and the old file had become the backup
};

/// A file descriptor that is closed however its owner ends.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor(descriptor) { }
    Descriptor(Descriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) { }
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    int Get() const { return descriptor; }
    explicit operator bool() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};

class SaveFolder {
public:
    /// Makes the folder if it must, locks it, and proves that it can hold a file by making one and taking it away.
    /// Throws an Error when it can't be used, or another copy of the game holds it.
    explicit SaveFolder(std::filesystem::path path);
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    static constexpr auto FileName = SaveFileNames[TheFile];
    static constexpr auto BackupName = SaveFileNames[TheBackup];
    static constexpr auto EarlierName = SaveFileNames[TheEarlier];

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path File() const { return path / FileName; }
    std::filesystem::path Backup() const { return path / BackupName; }
    std::filesystem::path Earlier() const { return path / EarlierName; }

    /// What the three files were when they were read, which decides what becomes of them. A damaged file, or one that
    /// was passed over, never moves on to an older name: it is kept aside as what takes its name replaces it.
    struct Damage {
        bool file = false;
        bool backup = false;
        bool earlier = false;
    };

    /// Replaces the file in one step; the old one becomes the backup, and the old backup the one before it, unless
    /// either was damaged. A WriteFailure leaves the old files in place, unless it says that the new one was placed.
    /// Whatever else stands at the names it uses is set aside first. Returns whether the old file became the backup.
    bool Write(std::string_view text, Damage damage);

    /// How many damaged copies are kept: the newest.
    static constexpr int KeptCopies = 10;

private:
    void Prove() const;
    StopError Unusable(int code, std::string_view why = {}) const;
    void ClearTheWay(const std::filesystem::path& name) const;
    void KeepDamaged(const std::filesystem::path& name) const;
    void WriteNew(const std::filesystem::path& name, std::string_view text) const;
    void Sync() const;
    void Follow();
    std::filesystem::path FreeName(std::string_view stem) const;
    bool SaveName(const std::filesystem::path& name) const;

    std::filesystem::path path;
    Descriptor descriptor; ///< of the folder that the lock is on
    dev_t device = 0;      ///< and which it is, so that a folder made anew at the path is noticed
    ino_t inode = 0;
};

} // namespace Engine
