// The folder of the saves: its lock, and the file work that no crash can leave half done.
#pragma once

#include "engine/core/Error.h"
#include "engine/runtime/SaveMoment.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// A write that the system refused, with its reason as an errno value.
class WriteFailure : public Error {
public:
    WriteFailure(int code, const std::filesystem::path& path);
    int code;
    /// The new file had taken its name when the write failed, and the older moments had moved on to theirs: only the
    /// sync that makes it last a power cut failed. Else each name holds a moment that it held before, or nothing.
    bool placed = false;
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

    /// The text of the new file, given the fingerprint of the moment that it follows: the one that will stand at the
    /// backup's name.
    using TextFollowing = std::function<std::string(std::optional<uint64_t> follows)>;

    struct Written {
        std::optional<uint64_t> print; ///< of the new file
        int kept = 0;                  ///< copies that the folder now holds of the files to set aside
    };

    /// Puts a new file in place of the file, and moves the moments before it on, newest first: the file's to the
    /// backup's name and the backup's to the earlier file's. A file to set aside (damaged, or passed over by the start)
    /// is kept as settings.json.damaged-N, once, and never moves on: the moments after it close up, so that the three
    /// names hold three moments again. A moment left at two names by a write that was killed is one. Whatever else
    /// stands at the names that it uses is set aside first. A link at the file's name leads to the file that it
    /// writes, which it replaces in one step, as it does its own. See WriteFailure for what a failure leaves.
    Written Write(const TextFollowing& text, std::span<const FileId> aside);

    /// How many damaged copies are kept: those with the newest moments.
    static constexpr int KeptCopies = 10;

private:
    void Prove() const;
    StopError Unusable(int code, std::string_view why = {}) const;
    void ClearTheWay(const std::filesystem::path& name, bool inTheWay = false) const;
    bool LeadsIntoTheFolder(const std::filesystem::path& name) const;
    std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& name) const;
    void TrimCopies() const;
    void WriteNew(const std::filesystem::path& name, std::string_view text) const;
    void CopyOf(const std::filesystem::path& name, const std::filesystem::path& copy) const;
    void Sync() const;
    void Follow();
    std::filesystem::path FreeName(std::string_view stem) const;
    bool SaveName(const std::filesystem::path& name) const;
    std::optional<std::filesystem::path> LinkedFile() const;

    std::filesystem::path path;
    Descriptor descriptor; ///< of the folder that the lock is on
    dev_t device = 0;      ///< and which it is, so that a folder made anew at the path is noticed
    ino_t inode = 0;
};

} // namespace Engine
