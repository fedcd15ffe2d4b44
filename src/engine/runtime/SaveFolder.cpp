#include "engine/runtime/SaveFolder.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {

Error SystemError(const fs::path& path)
{
    return Error("{}: {}", path.string(), std::generic_category().message(errno));
}

bool Exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

void WriteSynced(const fs::path& path, std::string_view text)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wbe"), &std::fclose);
    if (!file || std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fflush(file.get()) != 0
        || fsync(fileno(file.get())) != 0)
        throw SystemError(path);
}

void Rename(const fs::path& from, const fs::path& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throw SystemError(to);
}

} // namespace

SaveFolder::SaveFolder(fs::path path) : path(std::move(path))
{
    // A save that turns up later, in a folder that is out of reach now, is one that we haven't read.
    fileInTheWay = !Lock();
}

SaveFolder::~SaveFolder()
{
    if (descriptor >= 0)
        close(descriptor);
}

// The lock is on the folder itself, so it needs no file, and the system lifts it however the process ends.
bool SaveFolder::Lock()
{
    std::error_code ignored;
    fs::create_directories(path, ignored);
    descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(std::exchange(descriptor, -1));
        throw Error("another copy of the game is already running with the saves in {}", path.string());
    }
    return descriptor >= 0;
}

void SaveFolder::Write(std::string_view text)
{
    if (descriptor < 0 && !Lock())
        throw SystemError(path);
    if (fileInTheWay && Exists(File()))
        Rename(File(), FreeName());
    fileInTheWay = false;

    const fs::path fresh = path / "settings.json.tmp";
    WriteSynced(fresh, text);

    // The old file gets a second name instead of moving, so that there is no moment without a settings.json.
    if (Exists(File())) {
        const fs::path old = path / "settings.json.old";
        unlink(old.c_str());
        if (link(File().c_str(), old.c_str()) != 0)
            fs::copy_file(File(), old);
        Rename(old, Backup());
    }
    Rename(fresh, File());
    fsync(descriptor);
}

void SaveFolder::SetAside(const fs::path& file)
{
    const fs::path aside = FreeName();
    if (std::rename(file.c_str(), aside.c_str()) == 0)
        Log("{} is set aside as {}", file.string(), aside.filename().string());
    else if (file == File())
        fileInTheWay = true;
}

void SaveFolder::KeepCopy(std::string_view text) const
{
    try {
        const fs::path copy = FreeName();
        WriteSynced(copy, text);
        Log("a copy of the damaged save is kept as {}", copy.string());
    } catch (const Error& error) {
        Log("can't keep a copy of the damaged save: {}", error.what());
    }
}

fs::path SaveFolder::FreeName() const
{
    for (int number = 1;; ++number)
        if (fs::path name = path / fmt::format("settings.json.damaged-{}", number); !Exists(name))
            return name;
}

} // namespace Engine
