#include "engine/runtime/SaveFolder.h"

#include "engine/core/Interruption.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>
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

/// The longest name that a folder takes, on the file systems that a save may be on.
constexpr size_t LongestName = NAME_MAX;

/// N, for a name that is the stem, a dash and the number N written plainly: digits of any count, without a leading
/// zero, so that no name can make the count overflow. A number whose next would make a name too long to be made is
/// no number of ours, so that what comes after it always has a name.
std::optional<std::string> NumberOf(std::string_view name, std::string_view stem)
{
    if (!name.starts_with(stem) || name.size() < stem.size() + 2 || name[stem.size()] != '-'
        || name.size() >= LongestName)
        return std::nullopt;
    const std::string_view digits = name.substr(stem.size() + 1);
    if (digits.front() == '0' || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::string(digits);
}

/// Orders numbers written plainly by their values.
struct ByValue {
    bool operator()(const std::string& a, const std::string& b) const
    {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};

std::string Next(std::string number)
{
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return number;
        }
        *digit = '0';
    }
    return '1' + number;
}

/// The numbers that stand after the stem in the folder, smallest first.
std::set<std::string, ByValue> NumbersIn(const fs::path& folder, std::string_view stem, bool filesOnly)
{
    std::set<std::string, ByValue> numbers;
    std::error_code failed;
    for (fs::directory_iterator entry(folder, failed), end; !failed && entry != end; entry.increment(failed))
        if (auto number = NumberOf(entry->path().filename().native(), stem);
            number && (!filesOnly || KindAt(*entry) == S_IFREG))
            numbers.insert(std::move(*number));
    if (failed)
        throw WriteFailure(failed.value(), folder);
    return numbers;
}

/// fsync, tried again when a signal breaks into it.
int Synced(int descriptor)
{
    int result = 0;
    while ((result = fsync(descriptor)) != 0 && errno == EINTR) {
    }
    return result;
}

/// close, which on this system has let the descriptor go even when a signal broke into it: trying again could close
/// another thread's file.
int Closed(int descriptor)
{
    return close(descriptor) == 0 || errno == EINTR ? 0 : -1;
}

void Rename(const fs::path& from, const fs::path& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throw WriteFailure(errno, to);
}

} // namespace

WriteFailure::WriteFailure(int code, const fs::path& path)
    : Error("{}: {}", path.string(), Reason(code)), code(code) { }

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other) {
        if (descriptor >= 0)
            close(descriptor);
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

Descriptor::~Descriptor()
{
    if (descriptor >= 0)
        close(descriptor);
}

// The lock is on the folder itself, so it needs no file, and the system lifts it however the process ends.
SaveFolder::SaveFolder(fs::path where) : path(std::move(where))
{
    if (path.empty())
        throw StopError(StopReason::SaveFolder, "", "the save folder can't be an empty path");
    std::error_code made;
    fs::create_directories(path, made);
    descriptor = Descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor)
        throw Unusable(made ? made.value() : errno);
    if (flock(descriptor.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw StopError(StopReason::AnotherCopy, path.string(),
                            "another copy of the game is already running with the saves in {}", path.string());
        // A network folder may take no locks at all: the game goes on, but can't keep a second copy out.
        Log("can't lock the save folder {} ({}), so a second copy of the game would not be kept out", path.string(),
            Reason(errno));
    }
    struct stat facts { };
    if (fstat(descriptor.Get(), &facts) != 0)
        throw Unusable(errno);
    device = facts.st_dev;
    inode = facts.st_ino;
    if (access(path.c_str(), W_OK | X_OK) != 0)
        throw Unusable(errno);
    try {
        Prove();
    } catch (const WriteFailure& failure) {
        throw Unusable(failure.code);
    }
}

StopError SaveFolder::Unusable(int code, std::string_view why) const
{
    return why.empty() ? StopError(StopReason::SaveFolder, path.string(), "can't use the save folder {}: {}",
                                   path.string(), Reason(code))
                       : StopError(StopReason::SaveFolder, path.string(), "can't use the save folder {}: {} ({})",
                                   path.string(), why, Reason(code));
}

// Rights alone don't tell: /proc lets its owner in, and takes no file.
void SaveFolder::Prove() const
{
    const fs::path probe = path / "settings.json.probe";
    const auto make = [&] { return open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600); };
    int file = make();
    if (file < 0 && errno == EEXIST) {
        try {
            ClearTheWay(probe); // left by a start that was killed
        } catch (const WriteFailure& failure) {
            throw Unusable(failure.code);
        }
        file = make();
    }
    if (file < 0 || Closed(file) != 0 || unlink(probe.c_str()) != 0)
        throw Unusable(errno, "no file can be made in it");
}

// Each step leaves two whole moments at least: the backup moves on to the oldest name before the file takes its name,
// and the file gets a second name instead of moving, so that there is no moment without a settings.json.
bool SaveFolder::Write(std::string_view text, Damage damage)
{
    const UnbrokenWrite unbroken; // a signal that ends the game waits for the newest moment to be on disk
    Follow();
    const fs::path fresh = path / "settings.json.tmp";
    const fs::path old = path / "settings.json.old";
    for (const fs::path& name : {old, Earlier(), Backup(), File()})
        ClearTheWay(name);
    WriteNew(fresh, text);

    const bool rotates = KindAt(File()) == S_IFREG && !damage.file;
    if (KindAt(File()) == S_IFREG && damage.file) {
        KeepDamaged(File());
    } else if (rotates) {
        if (KindAt(Backup()) == S_IFREG && damage.backup) {
            KeepDamaged(Backup());
        } else if (KindAt(Backup()) == S_IFREG) {
            if (damage.earlier && KindAt(Earlier()) == S_IFREG)
                KeepDamaged(Earlier());
            Rename(Backup(), Earlier());
        }
        if (link(File().c_str(), old.c_str()) != 0) {
            std::error_code failed;
            if (!fs::copy_file(File(), old, failed))
                throw WriteFailure(failed.value(), old);
        }
        Rename(old, Backup());
    }
    Rename(fresh, File());
    try {
        Sync();
    } catch (WriteFailure& failure) {
        failure.placed = true; // the new file has its name, though the name may not last a crash
        failure.rotated = rotates;
        throw;
    }
    return rotates;
}

// The folder may have been taken away and made again while the game runs: the writes go to the one at the path, so
// the lock and the syncs go there too.
void SaveFolder::Follow()
{
    struct stat facts { };
    if (stat(path.c_str(), &facts) != 0 || !S_ISDIR(facts.st_mode) || (facts.st_dev == device && facts.st_ino == inode))
        return; // gone, which the write says; or the same
    Descriptor now(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!now || fstat(now.Get(), &facts) != 0)
        throw WriteFailure(errno, path);
    if (flock(now.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw WriteFailure(EWOULDBLOCK, path); // another copy of the game has made it its own
    Log("the save folder {} was made anew, and the saves go on in the new one", path.string());
    descriptor = std::move(now);
    device = facts.st_dev;
    inode = facts.st_ino;
}

bool SaveFolder::SaveName(const fs::path& name) const
{
    return name == File() || name == Backup() || name == Earlier();
}

// A file or link is a leftover of our own and goes, but at the three names of the save, where only a file is kept;
// anything else, a folder say, is kept under a new name.
void SaveFolder::ClearTheWay(const fs::path& name) const
{
    const mode_t kind = KindAt(name);
    const bool saveName = SaveName(name);
    if (kind == 0 || (kind == S_IFREG && saveName))
        return;
    if ((kind == S_IFREG || kind == S_IFLNK) && !saveName) {
        if (unlink(name.c_str()) != 0)
            throw WriteFailure(errno, name);
        return;
    }
    const fs::path aside = FreeName(name.filename().string() + ".stray");
    Rename(name, aside);
    Log("{} was in the way of the save and is set aside as {}", name.string(), aside.filename().string());
}

/// Gives a damaged file a second name, which outlives the new file's taking its place, and keeps only the newest few.
void SaveFolder::KeepDamaged(const fs::path& name) const
{
    constexpr std::string_view Stem = "settings.json.damaged";
    const fs::path copy = FreeName(Stem);
    if (link(name.c_str(), copy.c_str()) != 0) {
        std::error_code failed;
        if (!fs::copy_file(name, copy, failed))
            throw WriteFailure(failed.value(), copy);
    }
    Log("the damaged {} is kept as {}", name.filename().string(), copy.filename().string());

    try {
        auto numbers = NumbersIn(path, Stem, true);
        while (numbers.size() > KeptCopies) {
            unlink((path / fmt::format("{}-{}", Stem, *numbers.begin())).c_str());
            numbers.erase(numbers.begin());
        }
    } catch (const WriteFailure& failure) {
        Log("can't count the damaged copies, and keeps them all: {}", failure.what()); // the save goes on
    }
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
    const int synced = Synced(file) == 0 ? 0 : errno;
    const int closed = Closed(file) == 0 ? 0 : errno;
    if (synced != 0 || closed != 0) {
        unlink(name.c_str());
        throw WriteFailure(synced != 0 ? synced : closed, name);
    }
}

/// The renames last only once the folder is synced. A system that can't sync a folder says EINVAL, and has nothing
/// to wait for.
void SaveFolder::Sync() const
{
    if (Synced(descriptor.Get()) != 0 && errno != EINVAL)
        throw WriteFailure(errno, path);
}

/// The number after the highest in use, so that the newest copy has the highest.
fs::path SaveFolder::FreeName(std::string_view stem) const
{
    const auto numbers = NumbersIn(path, stem, false);
    for (std::string number = Next(numbers.empty() ? "0" : *numbers.rbegin());; number = Next(std::move(number)))
        if (fs::path name = path / fmt::format("{}-{}", stem, number); KindAt(name) == 0)
            return name;
}

} // namespace Engine
