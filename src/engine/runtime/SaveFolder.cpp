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

/// Makes the renames in the folder that holds the file last. A system that can't sync a folder says EINVAL.
void SyncFolderOf(const fs::path& file)
{
    const Descriptor folder(open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder || (Synced(folder.Get()) != 0 && errno != EINVAL))
        throw WriteFailure(errno, file.parent_path());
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

namespace {

/// The bytes of the file at the name, or where a link there leads, if it is a file that reads and is no larger than a
/// save can be.
std::optional<std::string> BytesOf(const fs::path& name, int* code = nullptr)
{
    FileBytes read = ReadFileBytes(name);
    const int failure = !read.file          ? ENOENT
        : read.failure != 0                 ? read.failure
        : read.bytes.size() > MostSaveBytes ? EFBIG
                                            : 0;
    if (code)
        *code = failure;
    return failure == 0 ? std::optional(std::move(read.bytes)) : std::nullopt;
}

/// Whether the two names hold one moment: one file, or copies of it byte for byte, as a system without links makes.
bool OneMoment(const fs::path& a, const fs::path& b)
{
    const auto first = FileIdAt(a), second = FileIdAt(b);
    if (!first || !second)
        return false;
    if (first->device == second->device && first->inode == second->inode)
        return true;
    if (first->size != second->size)
        return false;
    const auto bytes = BytesOf(a);
    return bytes && bytes == BytesOf(b);
}

/// Gives the file at the name, or the one that a link there leads to, a second name. False where the system has no
/// links for it.
bool Linked(const fs::path& name, const fs::path& to)
{
    return linkat(AT_FDCWD, name.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

} // namespace

// Each step leaves two whole moments at least, and never one moment at two names once the write is done: the older
// moments move on first, oldest first, and the file gets a second name instead of moving, so that there is no moment
// without a settings.json.
SaveFolder::Written SaveFolder::Write(const TextFollowing& textFollowing, std::span<const FileId> aside)
{
    const UnbrokenWrite unbroken; // a signal that ends the game waits for the newest moment to be on disk
    Follow();
    const fs::path old = path / "settings.json.old";
    for (const fs::path& name : {old, Earlier(), Backup(), File()})
        ClearTheWay(name);

    // The moments that go on, newest first: each file that is not to be set aside and is not the one before it again.
    const std::array<fs::path, SaveFiles> names{File(), Backup(), Earlier()};
    std::array<std::optional<FileId>, SaveFiles> standing;
    std::array<bool, SaveFiles> goes{};
    std::vector<size_t> moments;
    for (size_t index = 0; index < SaveFiles; ++index) {
        standing[index] = FileIdAt(names[index]);
        goes[index] = standing[index] && std::ranges::find(aside, *standing[index]) != aside.end();
        if (standing[index] && !goes[index]
            && std::ranges::none_of(moments, [&](size_t newer) { return OneMoment(names[newer], names[index]); }))
            moments.push_back(index);
    }
    // Where each goes: the newest to the backup's name, the next to the earlier file's; SaveFiles for none.
    const size_t toBackup = moments.empty() ? SaveFiles : moments[0];
    const size_t toEarlier = moments.size() < 2 ? SaveFiles : moments[1];

    std::optional<uint64_t> follows;
    if (toBackup != SaveFiles)
        follows = ReadSaveFile(names[toBackup], {}).print;
    const std::string text = textFollowing(follows);

    // Beside a link, the new file is made where the link leads, so that it can take the place of the one there.
    fs::path file = LinkedFile().value_or(File());
    fs::path fresh = file.parent_path() / (file.filename().string() + ".tmp");
    WriteNew(fresh, text);
    std::set<fs::path> copies;
    try {
        std::array<std::optional<fs::path>, SaveFiles> kept;
        for (size_t index = 0; index < SaveFiles; ++index)
            if (goes[index] && (kept[index] = KeepAside(names[index])))
                copies.insert(*kept[index]);
        TrimCopies();
        // A file that a link leads to is never lost: where no copy of it could be kept, the link goes aside instead,
        // and the new file takes its name in the folder.
        if (file != File() && goes[TheFile] && !kept[TheFile]) {
            unlink(fresh.c_str());
            ClearTheWay(File(), true);
            file = File();
            fresh = path / "settings.json.tmp";
            WriteNew(fresh, text);
        }

        // The file's moment gets its second name before any name moves, so that a write that finds no room for it
        // leaves every name as it was.
        const bool fileMoves = toBackup == TheFile && !OneMoment(File(), Backup());
        if (fileMoves && !Linked(File(), old))
            CopyOf(File(), old);
        if (toEarlier != SaveFiles && toEarlier != TheEarlier && !OneMoment(names[toEarlier], Earlier()))
            Rename(names[toEarlier], Earlier());
        if (fileMoves)
            Rename(old, Backup());
        else if (toBackup != SaveFiles && toBackup != TheBackup && !OneMoment(names[toBackup], Backup()))
            Rename(names[toBackup], Backup());
        // What stays at a name that no moment took is set aside already, or a moment that stands at a newer name too.
        for (const SaveFile place : {TheEarlier, TheBackup})
            if (const auto now = FileIdAt(names[place]);
                now && (place == TheEarlier ? toEarlier : toBackup) == SaveFiles && unlink(names[place].c_str()) != 0)
                throw WriteFailure(errno, names[place]);

        Rename(fresh, file);
    } catch (const WriteFailure&) {
        unlink(fresh.c_str()); // so that a failure leaves nothing beside the save
        unlink(old.c_str());
        throw;
    }
    try {
        Sync();
        if (file != File())
            SyncFolderOf(file);
    } catch (WriteFailure& failure) {
        failure.placed = true; // the new file has its name, though the name may not last a crash
        throw;
    }
    return {.print = FingerprintOf(text), .kept = static_cast<int>(copies.size())};
}

/// Whether the name is a link to a file of the save folder itself, which would put one moment at two names.
bool SaveFolder::LeadsIntoTheFolder(const fs::path& name) const
{
    if (KindAt(name) != S_IFLNK)
        return false;
    std::error_code failed;
    const fs::path target = fs::canonical(name, failed), folder = fs::canonical(path, failed);
    return !failed && target.parent_path() == folder;
}

/// The file that a link at the file's name leads to, if one does.
std::optional<fs::path> SaveFolder::LinkedFile() const
{
    if (KindAt(File()) != S_IFLNK)
        return std::nullopt;
    std::error_code failed;
    fs::path target = fs::canonical(File(), failed);
    if (failed || KindAt(target) != S_IFREG)
        return std::nullopt;
    return target;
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

// A file or link is a leftover of our own and goes, but at the three names of the save, where a file is kept, and a
// link that leads to one, as the player's own; anything else, a folder or a link that leads nowhere say, is kept under
// a new name.
void SaveFolder::ClearTheWay(const fs::path& name, bool inTheWay) const
{
    const mode_t kind = KindAt(name);
    const bool saveName = SaveName(name);
    if (kind == 0 || (saveName && !inTheWay && FileIdAt(name) && !LeadsIntoTheFolder(name)))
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

constexpr std::string_view CopyStem = "settings.json.damaged";

/// Gives a file that the start could not go on from a second name, which outlives what takes its place, unless one of
/// the copies is that file already: it is kept once. A copy that can't be made fails nothing, as the new moment matters
/// more. The copy that the folder holds of it, if any.
std::optional<fs::path> SaveFolder::KeepAside(const fs::path& name) const
{
    fs::path copy;
    try {
        for (const std::string& number : NumbersIn(path, CopyStem, true))
            if (fs::path kept = path / fmt::format("{}-{}", CopyStem, number); OneMoment(kept, name))
                return kept;
        copy = FreeName(CopyStem);
        if (!Linked(name, copy))
            CopyOf(name, copy);
        Log("{} is kept aside as {}", name.filename().string(), copy.filename().string());
    } catch (const WriteFailure& failure) {
        Log("can't keep a copy of {}, and saves without it: {}", name.filename().string(), failure.what());
        return std::nullopt;
    }
    return copy;
}

/// Keeps the copies kept latest, whatever times they tell, which a clock set wrong may have put anywhere: the copies of
/// this write's files are the last ten to go.
void SaveFolder::TrimCopies() const
{
    try {
        auto numbers = NumbersIn(path, CopyStem, true);
        while (numbers.size() > KeptCopies) {
            unlink((path / fmt::format("{}-{}", CopyStem, *numbers.begin())).c_str());
            numbers.erase(numbers.begin());
        }
    } catch (const WriteFailure& failure) {
        Log("can't count the damaged copies, and keeps them all: {}", failure.what()); // the save goes on
    }
}

/// A copy that stands in for a second name where the system has none, made to last as the new file is.
void SaveFolder::CopyOf(const fs::path& name, const fs::path& copy) const
{
    int code = 0;
    const auto bytes = BytesOf(name, &code);
    if (!bytes)
        throw WriteFailure(code, name);
    WriteNew(copy, *bytes);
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
