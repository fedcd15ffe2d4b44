#include "engine/runtime/SaveFolder.h"

#include "engine/core/Interruption.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::string Reason(int code)
{
    return std::generic_category().message(code);
}

/// What stands at the name, without following a link: S_IFREG, S_IFDIR and so on, or 0 for nothing.
mode_t KindAt(const fs::path& name)
{
    struct stat status { };
    return lstat(name.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

void Rename(const fs::path& from, const fs::path& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throw WriteFailure(errno, to);
}

} // namespace

WriteFailure::WriteFailure(int code, const fs::path& path)
    : Error("{}: {}", path.string(), Reason(code)), code(code) { }

// The lock is on the folder itself, so it needs no file, and the system lifts it however the process ends.
SaveFolder::SaveFolder(fs::path where) : path(std::move(where))
{
    if (path.empty())
        throw Error("the save folder can't be an empty path");
    std::error_code made;
    fs::create_directories(path, made);
    descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw Error("can't use the save folder {}: {}", path.string(), Reason(made ? made.value() : errno));
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(std::exchange(descriptor, -1));
        throw Error("another copy of the game is already running with the saves in {}", path.string());
    }
    if (access(path.c_str(), W_OK | X_OK) != 0) {
        const int code = errno;
        close(std::exchange(descriptor, -1));
        throw Error("can't use the save folder {}: {}", path.string(), Reason(code));
    }
}

SaveFolder::~SaveFolder()
{
    if (descriptor >= 0)
        close(descriptor);
}

void SaveFolder::Write(std::string_view text, bool keepOldAsBackup)
{
    const UnbrokenWrite unbroken; // a signal that ends the game waits for the newest moment to be on disk
    if (fileInTheWay && KindAt(File()) != 0)
        Rename(File(), FreeName("settings.json.damaged"));
    fileInTheWay = false;

    const fs::path fresh = path / "settings.json.tmp";
    const fs::path old = path / "settings.json.old";
    ClearTheWay(old);
    ClearTheWay(Backup());
    WriteNew(fresh, text);

    // The old file gets a second name instead of moving, so that there is no moment without a settings.json.
    if (KindAt(File()) == S_IFREG && keepOldAsBackup) {
        if (link(File().c_str(), old.c_str()) != 0) {
            std::error_code failed;
            if (!fs::copy_file(File(), old, failed))
                throw WriteFailure(failed.value(), old);
        }
        Rename(old, Backup());
    } else if (KindAt(File()) != S_IFREG) {
        ClearTheWay(File());
    }
    Rename(fresh, File());
    fsync(descriptor);
}

void SaveFolder::SetAside(const fs::path& file)
{
    const fs::path aside = FreeName("settings.json.damaged");
    if (std::rename(file.c_str(), aside.c_str()) == 0)
        Log("{} is set aside as {}", file.string(), aside.filename().string());
    else if (file == File())
        fileInTheWay = true;
}

void SaveFolder::KeepCopy(std::string_view text) const
{
    try {
        const fs::path copy = FreeName("settings.json.damaged");
        WriteNew(copy, text);
        Log("a copy of the damaged save is kept as {}", copy.string());
    } catch (const Error& error) {
        Log("can't keep a copy of the damaged save: {}", error.what());
    }
}

// A file or link is a leftover of our own and goes; anything else, a folder say, is kept under a new name.
void SaveFolder::ClearTheWay(const fs::path& name) const
{
    const mode_t kind = KindAt(name);
    if (kind == 0)
        return;
    if (kind == S_IFREG || kind == S_IFLNK) {
        if (name != File() && name != Backup() && unlink(name.c_str()) != 0)
            throw WriteFailure(errno, name);
        return;
    }
    const fs::path aside = FreeName(name.filename().string() + ".stray");
    Rename(name, aside);
    Log("{} was in the way of the save and is set aside as {}", name.string(), aside.filename().string());
}

/// Writes a file that nobody else can have opened: made anew, never through a link, and synced before it counts.
void SaveFolder::WriteNew(const fs::path& name, std::string_view text) const
{
    int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0 && errno == EEXIST) {
        ClearTheWay(name);
        file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    }
    if (file < 0)
        throw WriteFailure(errno, name);
    for (size_t written = 0; written < text.size();) {
        const ssize_t count = ::write(file, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            const int code = count < 0 ? errno : ENOSPC;
            close(file);
            unlink(name.c_str());
            throw WriteFailure(code, name);
        }
        written += static_cast<size_t>(count);
    }
    const int synced = fsync(file) == 0 ? 0 : errno;
    const int closed = close(file) == 0 ? 0 : errno;
    if (synced != 0 || closed != 0) {
        unlink(name.c_str());
        throw WriteFailure(synced != 0 ? synced : closed, name);
    }
}

fs::path SaveFolder::FreeName(std::string_view stem) const
{
    for (int number = 1;; ++number)
        if (fs::path name = path / fmt::format("{}-{}", stem, number); KindAt(name) == 0)
            return name;
}

} // namespace Engine
