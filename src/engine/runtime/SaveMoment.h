// The two files of a save, read with care, and the one moment of play that the game goes on from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

using SavedValue = std::variant<std::monostate, bool, int64_t, double, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// Says whether a saved text is whole, for the keys whose values are the game's records.
using SavedReader = std::function<bool(std::string_view text)>;
using SavedReaders = std::map<std::string, SavedReader, std::less<>>;

/// Every file keeps under this key the checksum of each of its values, so that a value that still reads but is not
/// what was written counts as damaged, and a value that the other file holds unchanged can stand in for it.
inline constexpr std::string_view ChecksumsKey = "Save.Checksums";

/// The largest file that is read: far above any real save, so that whatever stands at the name can't hold the start.
inline constexpr size_t MostSaveBytes = 4 << 20;

/// What one of the two files held.
struct SaveCandidate {
    enum class Kind {
        Absent,  ///< nothing, or something that is not a file (a folder, a pipe, a device): the write sets it aside
        Damaged, ///< a file, but not all of it reads
        Whole,   ///< a file whose every value reads and is what was written
    };
    Kind kind = Kind::Absent;
    SavedValues values; ///< every value that reads, those before any damage in a file that doesn't parse included
    std::optional<std::map<std::string, uint64_t, std::less<>>> checksums;
    std::string why; ///< for the log, when damaged

    /// Whether the key's value reads and is what was written.
    bool Holds(std::string_view key, const SavedReaders& readers) const;
    /// The checksum of the value that was written under the key, if the file says.
    std::optional<uint64_t> Written(std::string_view key) const;
    /// The keys that the file holds or should hold.
    std::vector<std::string> Keys() const;
};

/// Reads one file: only a regular file, never waiting on what it opens, and never more than MostSaveBytes.
SaveCandidate ReadSaveFile(const std::filesystem::path& path, const SavedReaders& readers);

/// The same, from a text already in hand.
SaveCandidate ReadSaveText(std::string_view text, const SavedReaders& readers);

/// The checksum that a value is kept with.
uint64_t ChecksumOf(const SavedValue& value);

/// The text kept under ChecksumsKey for these values.
std::string ChecksumsOf(const SavedValues& values);

struct SaveMoment {
    enum class Source {
        Nothing, ///< neither file held anything
        File,    ///< the file's moment, whole
        Rebuilt, ///< the file's moment, its damaged values taken from the backup, which held them unchanged
        Backup,  ///< the backup's moment, whole or rebuilt from the file in the same way
        Mixed,   ///< neither moment could be had whole: each value from the file, else the backup, else its defaults
    };
    Source source = Source::Nothing;
    SavedValues values;
    std::vector<std::string> fromBackup; ///< for Rebuilt and Mixed: the keys that the backup gave
    std::vector<std::string> lost;       ///< for Mixed: the keys that neither file held whole
    std::vector<std::string> older;      ///< for Mixed: keys from the backup that the file shows were written anew
};

/// The newest whole moment (the file's, else the file's put together again), else the older one, else a mix of what
/// reads.
SaveMoment ChooseMoment(const SaveCandidate& file, const SaveCandidate& backup, const SavedReaders& readers);

} // namespace Engine
