// What a save is: the keys that it holds and how each is judged, the text of a file and its reading, and the one
// moment of play that the game goes on from when the three files of a save disagree.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

using SavedValue = std::variant<std::monostate, bool, int64_t, double, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// One key of the save, or the keys that begin with it.
struct SavedKey {
    std::string key;
    bool family = false; ///< every key that begins with `key`
    /// Whether a value is whole; none takes any value.
    std::function<bool(const SavedValue&)> reads;
    std::string part;  ///< the text key of the player's name for what it holds
    bool game = false; ///< progress: a moment without any of these is no game
    /// Where rewards land (a wallet, an owed list, a reward bar): a record that pays, older than one of these, could
    /// pay again what it already holds.
    bool wallet = false;
    bool pays = false; ///< could give again a reward that was given since it was written
};

/// Local seconds since 0001-01-01, as the game's clock counts them.
using LocalTime = int64_t;

/// The keys that the game keeps. Without any, every key is taken as it is, and any value counts as a game.
class SaveSchema {
public:
    SaveSchema() = default;
    explicit SaveSchema(std::vector<SavedKey> keys) : keys(std::move(keys)) { }

    /// The time that a moment's own records say it was played at or after, for a file that doesn't say when it was
    /// written, as the build before's don't.
    std::function<std::optional<LocalTime>(const SavedValues&)> playedAt;

    /// The entry of a key, if the game knows it. A key that it doesn't know, such as a later version's, is kept.
    const SavedKey* Find(std::string_view key) const;
    bool Reads(std::string_view key, const SavedValue& value) const;
    bool HoldsTheGame(const SavedValues& values) const;
    bool Empty() const { return keys.empty(); }

private:
    std::vector<SavedKey> keys;
};

/// Every file keeps under this key the checksum of each of its values, first, so that a file cut short still says what
/// it held, a value that still reads but is not what was written counts as damaged, and a value that the other file
/// holds unchanged can stand in for it. A list that doesn't read is no list: the file is judged as an older build's.
inline constexpr std::string_view ChecksumsKey = "Save.Checksums";

/// The entry of the checksum list that says which moment the file follows: the fingerprint of the file that was at the
/// backup's name when it was written. It is no value, so a build that doesn't know it drops it at its next write.
inline constexpr std::string_view FollowsKey = "Save.Follows";

/// The entry of the checksum list that says when the file was written, by the game's clock: the moment's own time,
/// which a copy keeps wherever it is put.
inline constexpr std::string_view WrittenKey = "Save.Time";

/// The largest file that is read: far above any real save, so that whatever stands at the name can't hold the start.
inline constexpr size_t MostSaveBytes = 4 << 20;

using Checksums = std::map<std::string, uint64_t, std::less<>>;

/// The three files of a save, newest first: the file, its backup, and the one before the backup.
enum SaveFile : size_t { TheFile, TheBackup, TheEarlier, SaveFiles };

/// Which file stands at a name: its identity on the disk and its last change, so that a file made later in the place
/// of one that was taken away is another file.
struct FileId {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t changed = 0; ///< nanoseconds
    bool operator==(const FileId&) const = default;
};

/// What one of the three files held.
struct SaveCandidate {
    enum class Kind {
        Absent,  ///< nothing, or what is not a file, nor a link to one (a folder, a pipe): the write sets it aside
        Damaged, ///< a file, but not all of it reads
        Whole,   ///< a file whose every value reads and is what was written
    };
    Kind kind = Kind::Absent;
    SavedValues values;                ///< every value that is whole, those before any damage in a cut file included
    std::optional<Checksums> sums;     ///< what the file says it was written with, if that reads
    std::set<std::string> damaged;     ///< keys whose value is there but doesn't read, or isn't what was written
    std::set<std::string> missing;     ///< keys that the file's checksums list, but that it lacks
    bool parsed = false;               ///< the text read to its end as one object
    std::optional<LocalTime> fileTime; ///< when the file on the disk was last changed
    std::optional<LocalTime> written;  ///< when the game wrote it, if the file says
    std::optional<FileId> id;          ///< of the file that was read
    std::string why;                   ///< for the log, when damaged
    std::optional<uint64_t> follows;   ///< the fingerprint of the moment that this one followed, if the file says
    std::optional<uint64_t> print;     ///< this file's fingerprint: of its checksum list, if that reads

    /// The checksum of the value that was written under the key, if the file says.
    std::optional<uint64_t> Written(std::string_view key) const;
    /// Whether the value is the one that this file was written with.
    bool WroteThis(std::string_view key, const SavedValue& value) const;
    /// The keys that the file holds or should hold.
    std::set<std::string> Keys() const;
    /// The moment's own time: when it was written, if the file says; else its file's time, unless the records say
    /// that it was played on an earlier day than that, as a copy made since would show.
    std::optional<LocalTime> MomentTime(const SaveSchema& schema) const;
};

/// The local time of a time of the system's clock.
LocalTime LocalTimeOf(std::time_t time);

/// The names of the three files in the save folder.
inline constexpr std::array<const char*, SaveFiles> SaveFileNames = {"settings.json", "settings.json.bak",
                                                                     "settings.json.prev"};

/// The file that stands at the path, or that a link there leads to, if either is a regular file.
std::optional<FileId> FileIdAt(const std::filesystem::path& path);

/// What a regular file at the path, or where a link there leads, holds: read without waiting on what it opens, and no
/// more than one byte past MostSaveBytes, so that a larger file shows as larger than any save.
struct FileBytes {
    bool file = false; ///< a regular file stands there
    int failure = 0;   ///< why it couldn't be opened or read to its end, as an errno value
    std::string bytes;
    FileId id;
    LocalTime changed = 0;
};
FileBytes ReadFileBytes(const std::filesystem::path& path);

/// Reads one file as ReadFileBytes does, and judges it.
SaveCandidate ReadSaveFile(const std::filesystem::path& path, const SaveSchema& schema);

/// The three files of the save folder, newest first.
std::array<SaveCandidate, SaveFiles> ReadSaveFolder(const std::filesystem::path& folder, const SaveSchema& schema);

/// The same, from a text already in hand.
SaveCandidate ReadSaveText(std::string_view text, const SaveSchema& schema);

/// The text of a file that holds the values, their checksums first, and says which moment it follows and when it was
/// written.
std::string SaveText(const SavedValues& values, std::optional<uint64_t> follows = std::nullopt,
                     std::optional<LocalTime> written = std::nullopt);

/// The fingerprint of the file that this text makes, as ReadSaveText gives it.
std::optional<uint64_t> FingerprintOf(std::string_view text);

/// Makes a value what the file will hold, so that its checksum covers exactly that: a number that JSON can't hold is
/// none, and a text that isn't UTF-8 has its broken bytes replaced.
void MakeWritable(SavedValue& value);

uint64_t ChecksumOf(const SavedValue& value);

/// What the start made of the files.
enum class SaveOutcome {
    New,         ///< there was nothing to read
    AsSaved,     ///< the file was whole
    Rebuilt,     ///< the file's moment, its damaged values taken from older files, which held them unchanged
    FromBackup,  ///< the backup's moment, whole or rebuilt from the other files in the same way
    FromEarlier, ///< the earlier file's moment, the one before the backup's, whole or rebuilt in the same way
    Mixed, ///< no file's moment can be had whole: each value from the newest file that holds it, else its defaults
    Fresh, ///< nothing of the game could be read: a new game
};

struct SaveMoment {
    SaveOutcome outcome = SaveOutcome::New;
    SavedValues values;
    /// The keys that an older file gave than the one whose moment was taken; in a mix, than the file.
    std::vector<std::string> borrowed;
    std::vector<std::string> lost; ///< the keys that no file held whole, and that start from their defaults
    /// Keys from an older file, or lost, beside newer keys where rewards land, so that they may show as still to be had
    /// a reward that has been given since: nothing in them may pay again.
    std::vector<std::string> older;
    /// The file that gave the moment, where an older one was taken; else the oldest that gave any of its values.
    SaveFile from = TheFile;
    /// The file whose moment each value is of: in a mix, the newest that held it; else the file taken, whichever file
    /// held the very value that it was written with.
    std::map<std::string, SaveFile, std::less<>> givers;
    /// That moment's own time, where it is not the file's.
    std::optional<LocalTime> time;
    /// The player is told the date of that time: it is long before the newest file's, or the moment taken is the
    /// earlier file's and the backup doesn't show that it followed it, so that it may be a copy of any age.
    bool dated = false;
    /// Of the earlier file taken: the backup doesn't show that it followed it.
    bool placeUnknown = false;
    std::array<SaveCandidate::Kind, SaveFiles> kinds{}; ///< of the files as they were read
    /// A file that was damaged or passed over, and is kept aside at the first write, which leaves it at no name.
    std::array<bool, SaveFiles> setAside{};
    std::array<std::optional<FileId>, SaveFiles> ids; ///< of the files as they were read
};

/// A moment this long before the newest file's is dated when the player is told of it.
inline constexpr LocalTime LongBefore = 3600;

/// The newest moment that can be had whole (the file's, else the file's put together again from values that its own
/// checksums prove), else the same of each older file in turn, else a mix of what reads. The files are newest first:
/// each is what the one before it replaced.
SaveMoment ChooseMoment(std::span<const SaveCandidate> files, const SaveSchema& schema);

} // namespace Engine
