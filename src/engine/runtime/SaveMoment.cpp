#include "engine/runtime/SaveMoment.h"

#include "engine/core/Clock.h"
#include "engine/core/FileList.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <set>

namespace Engine {
namespace {

using Json = nlohmann::json;

SaveCandidate Damaged(std::string why)
{
    SaveCandidate candidate;
    candidate.kind = SaveCandidate::Kind::Damaged;
    candidate.why = std::move(why);
    return candidate;
}

/// Takes the values of the top level one by one, so that a file damaged halfway still gives those before the damage.
/// A value counts only once the comma or brace after it has been read: a number cut short is not a smaller number.
class TopLevel final : public nlohmann::json_sax<Json> {
public:
    explicit TopLevel(SavedValues& values) : values(values) { }

    bool null() override { return Take({}); }
    bool boolean(bool value) override { return Take(value); }
    bool number_integer(number_integer_t value) override { return Take(int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override
    {
        return Take(std::in_range<int64_t>(value) ? SavedValue(static_cast<int64_t>(value))
                                                  : SavedValue(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Take(value); }
    bool string(string_t& value) override { return Take(std::move(value)); }
    bool binary(binary_t&) override { return Take({}); }

    bool start_object(size_t) override
    {
        if (depth == 0)
            isObject = true;
        return Enter();
    }
    bool end_object() override { return Leave(); }
    bool start_array(size_t) override { return depth > 0 && Enter(); }
    bool end_array() override { return Leave(); }

    bool key(string_t& name) override
    {
        if (depth == 1) {
            Commit();
            key_ = std::move(name);
        }
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        why = error.what();
        // Only a comma leads to a key after a value, so the value before a key that is cut short or spoiled is whole.
        if (depth == 1 && why.find("while parsing object key") != std::string::npos)
            Commit();
        pending.reset();
        return false;
    }

    bool isObject = false;
    std::string why;

private:
    /// A value nested deeper than the top level is kept as none, which reads as absent.
    bool Take(SavedValue value)
    {
        if (depth == 0)
            return false;
        if (depth == 1)
            pending.emplace(std::move(key_), std::move(value));
        return true;
    }

    bool Enter()
    {
        if (depth == 1)
            Take({});
        ++depth;
        return true;
    }

    bool Leave()
    {
        if (--depth == 0)
            Commit();
        return true;
    }

    void Commit()
    {
        if (pending)
            values.insert_or_assign(std::move(pending->first), std::move(pending->second));
        pending.reset();
    }

    SavedValues& values;
    std::optional<std::pair<std::string, SavedValue>> pending;
    std::string key_;
    int depth = 0;
};

std::optional<Checksums> ParseChecksums(std::string_view text)
{
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object())
        return std::nullopt;
    Checksums sums;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string())
            return std::nullopt;
        const std::string& hex = value.get_ref<const std::string&>();
        uint64_t sum = 0;
        const auto [end, failed] = std::from_chars(hex.data(), hex.data() + hex.size(), sum, 16);
        if (failed != std::errc() || end != hex.data() + hex.size())
            return std::nullopt;
        sums.emplace(key, sum);
    }
    return sums;
}

/// What the log needs of a parser's complaint: not the whole record that it was reading.
std::string Shortened(std::string why)
{
    constexpr size_t Most = 160;
    if (why.size() > Most)
        why = why.substr(0, Most) + "…";
    return why;
}

FileId IdOf(const struct stat& facts)
{
    return {.device = facts.st_dev,
            .inode = facts.st_ino,
            .size = static_cast<uint64_t>(std::max<off_t>(facts.st_size, 0)),
            .changed = int64_t{facts.st_mtim.tv_sec} * 1'000'000'000 + facts.st_mtim.tv_nsec};
}

/// A number of the checksum list that is no checksum, taken out of it.
std::optional<uint64_t> TakeEntry(Checksums& sums, std::string_view key)
{
    const auto entry = sums.find(key);
    if (entry == sums.end())
        return std::nullopt;
    const uint64_t value = entry->second;
    sums.erase(entry);
    return value;
}

template <class Container>
std::string FirstOf(const Container& keys)
{
    return keys.empty() ? std::string() : *keys.begin();
}

} // namespace

const SavedKey* SaveSchema::Find(std::string_view key) const
{
    const auto entry = std::ranges::find_if(
        keys, [&](const SavedKey& known) { return known.family ? key.starts_with(known.key) : key == known.key; });
    return entry == keys.end() ? nullptr : &*entry;
}

bool SaveSchema::Reads(std::string_view key, const SavedValue& value) const
{
    const SavedKey* known = Find(key);
    return !known || !known->reads || known->reads(value);
}

bool SaveSchema::HoldsTheGame(const SavedValues& values) const
{
    if (keys.empty())
        return !values.empty();
    return std::ranges::any_of(values, [&](const auto& entry) {
        const SavedKey* known = Find(entry.first);
        return known && known->game;
    });
}

std::optional<uint64_t> SaveCandidate::Written(std::string_view key) const
{
    if (!sums)
        return std::nullopt;
    const auto sum = sums->find(key);
    return sum == sums->end() ? std::nullopt : std::optional(sum->second);
}

bool SaveCandidate::WroteThis(std::string_view key, const SavedValue& value) const
{
    const auto written = Written(key);
    return written && *written == ChecksumOf(value);
}

std::optional<LocalTime> SaveCandidate::MomentTime(const SaveSchema& schema) const
{
    if (written)
        return written;
    const std::optional<LocalTime> played = schema.playedAt ? schema.playedAt(values) : std::nullopt;
    if (!fileTime || (played && *played / SecondsPerDay < *fileTime / SecondsPerDay))
        return played; // the game marks each day that it is played on, and a file written since would show it
    return fileTime;
}

std::set<std::string> SaveCandidate::Keys() const
{
    std::set<std::string> keys = damaged;
    keys.insert(missing.begin(), missing.end());
    for (const auto& [key, value] : values)
        keys.insert(key);
    return keys;
}

LocalTime LocalTimeOf(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec}
        .ToSeconds();
}

std::optional<FileId> FileIdAt(const std::filesystem::path& path)
{
    struct stat facts { };
    if (stat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode))
        return std::nullopt;
    return IdOf(facts);
}

// Opened without waiting, so that a pipe or a device can't hold the start, and read only if it is a file: at the
// name, or where a link at the name leads, as a player may keep the save in a folder of their own. A link that leads
// nowhere is no file.
FileBytes ReadFileBytes(const std::filesystem::path& path)
{
    FileBytes read;
    struct stat facts { };
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        read.failure = errno;
        if (stat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode))
            return {};
    } else if (fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        close(file);
        return {};
    }
    read.file = true;
    read.id = IdOf(facts);
    read.changed = LocalTimeOf(facts.st_mtime);
    if (file < 0)
        return read;
    std::string& text = read.bytes;
    text.resize(std::min(static_cast<size_t>(std::max<off_t>(facts.st_size, 0)), MostSaveBytes) + 1);
    size_t count = 0;
    while (count < text.size()) {
        const ssize_t got = ::read(file, text.data() + count, text.size() - count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            read.failure = errno;
        if (got <= 0)
            break;
        count += static_cast<size_t>(got);
        if (count == text.size() && count <= MostSaveBytes)
            text.resize(std::min(text.size() * 2, MostSaveBytes + 1)); // it grew since it was looked at
    }
    close(file);
    text.resize(count);
    return read;
}

SaveCandidate ReadSaveFile(const std::filesystem::path& path, const SaveSchema& schema)
{
    const FileBytes read = ReadFileBytes(path);
    if (!read.file)
        return {};
    SaveCandidate candidate;
    if (read.failure != 0)
        candidate = Damaged(fmt::format("{}: {}", path.string(), std::strerror(read.failure)));
    else if (read.bytes.size() > MostSaveBytes)
        candidate = Damaged(fmt::format("{}: larger than any save could be", path.string()));
    else {
        candidate = ReadSaveText(read.bytes, schema);
        if (!candidate.why.empty())
            candidate.why = fmt::format("{}: {}", path.string(), candidate.why);
    }
    candidate.fileTime = read.changed;
    candidate.id = read.id;
    return candidate;
}

std::array<SaveCandidate, SaveFiles> ReadSaveFolder(const std::filesystem::path& folder, const SaveSchema& schema)
{
    std::array<SaveCandidate, SaveFiles> files;
    for (size_t index = 0; index < SaveFiles; ++index)
        files[index] = ReadSaveFile(folder / SaveFileNames[index], schema);
    return files;
}

SaveCandidate ReadSaveText(std::string_view text, const SaveSchema& schema)
{
    SaveCandidate candidate;
    SavedValues read;
    TopLevel top(read);
    candidate.parsed = Json::sax_parse(text, &top, Json::input_format_t::json, false) && top.isObject;
    if (const auto sums = read.find(ChecksumsKey); sums != read.end()) {
        if (const auto* sumsText = std::get_if<std::string>(&sums->second))
            candidate.sums = ParseChecksums(*sumsText);
        if (candidate.sums) {
            candidate.print = Checksum(std::get<std::string>(sums->second));
            candidate.follows = TakeEntry(*candidate.sums, FollowsKey);
            if (const auto written = TakeEntry(*candidate.sums, WrittenKey))
                candidate.written = static_cast<LocalTime>(*written);
        }
        read.erase(sums);
    }
    // A key that the game doesn't know, say a later version's, condemns nothing, and its lack neither.
    if (candidate.sums)
        for (const auto& [key, sum] : *candidate.sums)
            if (!read.contains(key) && (schema.Empty() || schema.Find(key)))
                candidate.missing.insert(key);
    for (auto& [key, value] : read) {
        const auto written = candidate.Written(key);
        if (schema.Reads(key, value) && (!written || *written == ChecksumOf(value)))
            candidate.values.emplace(key, std::move(value));
        else
            candidate.damaged.insert(key);
    }
    if (!candidate.parsed)
        candidate.why = top.why.empty() ? "expected one JSON object" : Shortened(top.why);
    else if (!candidate.damaged.empty())
        candidate.why = fmt::format("{} is damaged", FirstOf(candidate.damaged));
    else if (!candidate.missing.empty())
        candidate.why = fmt::format("{} is missing", FirstOf(candidate.missing));
    candidate.kind = candidate.why.empty() ? SaveCandidate::Kind::Whole : SaveCandidate::Kind::Damaged;
    return candidate;
}

std::optional<uint64_t> FingerprintOf(std::string_view text)
{
    return ReadSaveText(text, {}).print;
}

uint64_t ChecksumOf(const SavedValue& value)
{
    // The same value always gives the same text, however the file spaced or spelled it.
    return Checksum(std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>)
                return "n";
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "b1" : "b0";
            else if constexpr (std::is_same_v<T, std::string>)
                return "s" + held;
            else
                return fmt::format("{}{}", std::is_same_v<T, double> ? 'd' : 'i', held);
        },
        value));
}

void MakeWritable(SavedValue& value)
{
    if (const auto* number = std::get_if<double>(&value); number && !std::isfinite(*number)) {
        value = std::monostate{};
    } else if (auto* text = std::get_if<std::string>(&value)) {
        try {
            (void)Json(*text).dump();
        } catch (const Json::type_error&) {
            *text = Json::parse(Json(*text).dump(-1, ' ', false, Json::error_handler_t::replace)).get<std::string>();
        }
    }
}

std::string SaveText(const SavedValues& values, std::optional<uint64_t> follows, std::optional<LocalTime> written)
{
    Json sums = Json::object();
    for (const auto& [key, value] : values)
        sums[key] = fmt::format("{:016x}", ChecksumOf(value));
    if (follows)
        sums[std::string(FollowsKey)] = fmt::format("{:016x}", *follows);
    if (written && *written >= 0)
        sums[std::string(WrittenKey)] = fmt::format("{:016x}", static_cast<uint64_t>(*written));
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root[std::string(ChecksumsKey)] = sums.dump();
    for (const auto& [key, value] : values)
        std::visit(
            [&json = root[key]]<class T>(const T& held) {
                if constexpr (!std::is_same_v<T, std::monostate>)
                    json = held;
            },
            value);
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

namespace {

constexpr auto Absent = SaveCandidate::Kind::Absent;
constexpr auto Whole = SaveCandidate::Kind::Whole;

/// A moment that can be had: its values, the keys that other files gave it, and the oldest file that gave any.
struct Had {
    SavedValues values;
    std::vector<std::string> borrowed;
    size_t oldest = 0;
    std::map<std::string, SaveFile, std::less<>> givers; ///< in a mix
};

/// One file's moment, with each value that it lost taken from another file that holds the very value written. Nothing,
/// if a value that the game knows can't be had so.
std::optional<Had> Rebuild(std::span<const SaveCandidate> files, size_t own, const SaveSchema& schema)
{
    const SaveCandidate& file = files[own];
    if (file.kind == Absent || !file.sums)
        return std::nullopt;
    Had had{.values = file.values, .oldest = own};
    // From the newest file that holds it, so that the time told is the newest that could be.
    const auto take = [&](const std::string& key) {
        for (size_t other = 0; other < files.size(); ++other)
            if (const auto there = files[other].values.find(key);
                other != own && there != files[other].values.end() && file.WroteThis(key, there->second)) {
                had.values.emplace(key, there->second);
                had.borrowed.push_back(key);
                had.oldest = std::max(had.oldest, other);
                return true;
            }
        return false;
    };
    for (const std::set<std::string>* keys : {&file.damaged, &file.missing})
        for (const std::string& key : *keys)
            if (!take(key))
                return std::nullopt;
    // A key that this build doesn't know, a later one's, that a cut left out is taken back where it can be, and is no
    // loss of this build's game where it can't.
    for (const auto& [key, sum] : *file.sums)
        if (!had.values.contains(key) && !schema.Empty() && !schema.Find(key))
            take(key);
    std::ranges::sort(had.borrowed);
    return had;
}

/// The older files that a file must hold at least the game of: those that it follows, one from the next, where it
/// says which it followed. A file that doesn't say, as the builds before wrote, is measured by every older one. Only a
/// whole file is a measure: one that was damaged, or passed over and left at its name, says nothing of a newer one.
std::vector<const SaveCandidate*> MeasuresOf(std::span<const SaveCandidate> files, size_t own)
{
    std::vector<const SaveCandidate*> measures;
    std::optional<uint64_t> follows = files[own].follows;
    for (const SaveCandidate& older : files.subspan(own + 1)) {
        const bool before = !follows || (older.print && *older.print == *follows);
        if (before && older.kind == Whole)
            measures.push_back(&older);
        if (follows && before)
            follows = older.follows;
    }
    return measures;
}

/// The file's moment as it stands, or put together again from the others, if either can be had.
std::optional<Had> MomentOf(std::span<const SaveCandidate> files, size_t own, const SaveSchema& schema)
{
    const SaveCandidate& file = files[own];
    // Once the game has written a record it writes it ever after, so a file that lacks one that a moment it followed
    // holds is damaged, whatever its own checksums list: it holds at least the game of those. A file of the build
    // before checksums can't say what it holds, and must hold all that they do.
    const auto counts = [&](const std::string& key) {
        const SavedKey* known = schema.Find(key);
        return schema.Empty() || !file.sums || (known && known->game);
    };
    const std::set<std::string> keys = file.Keys();
    const bool lacksNothing = std::ranges::all_of(MeasuresOf(files, own), [&](const SaveCandidate* older) {
        return std::ranges::all_of(older->Keys(),
                                   [&](const std::string& key) { return !counts(key) || keys.contains(key); });
    });
    if (!lacksNothing)
        return std::nullopt;
    if (file.kind == Whole)
        return Had{.values = file.values, .oldest = own};
    return Rebuild(files, own, schema);
}

/// Of the keys that older files gave or that start from their defaults, those that may be older than where rewards
/// landed: a wallet that a newer file gave than the key's.
std::vector<std::string> OlderThanTheWallet(const SaveMoment& moment, std::span<const SaveCandidate> files,
                                            const SaveSchema& schema)
{
    // The file that gave each value, as the mix takes it: the newest that holds it, or none past the last.
    const auto giver = [&](const std::string& key) {
        return static_cast<size_t>(
            std::ranges::find_if(files, [&](const SaveCandidate& file) { return file.values.contains(key); })
            - files.begin());
    };
    // The files that gave a wallet that an older file holds otherwise: rewards have landed in it since.
    std::vector<size_t> newerWallets;
    for (const auto& entry : moment.values) {
        const SavedKey* wallet = schema.Find(entry.first);
        if (!wallet || !wallet->wallet)
            continue;
        const size_t from = giver(entry.first);
        if (from < files.size() && std::ranges::any_of(files.subspan(from + 1), [&](const SaveCandidate& older) {
                const auto before = older.values.find(entry.first);
                return older.kind != Absent && (before == older.values.end() || before->second != entry.second);
            }))
            newerWallets.push_back(from);
    }
    std::vector<std::string> older;
    for (const std::vector<std::string>* keys : {&moment.borrowed, &moment.lost})
        for (const std::string& key : *keys) {
            const SavedKey* known = schema.Find(key);
            if (!known || !known->pays)
                continue;
            const auto value = moment.values.find(key);
            const size_t from = giver(key);
            // Older than a wallet of a newer file, unless that file was written with this very value.
            if (std::ranges::any_of(newerWallets, [&](size_t wallet) {
                    return wallet < from
                        && (value == moment.values.end() || !files[wallet].WroteThis(key, value->second));
                }))
                older.push_back(key);
        }
    std::ranges::sort(older);
    return older;
}

/// Every value from the newest file that holds it whole, else none.
Had Mix(std::span<const SaveCandidate> files, std::vector<std::string>& lost)
{
    Had had;
    std::set<std::string> keys;
    for (const SaveCandidate& file : files)
        keys.merge(file.Keys());
    for (const std::string& key : keys) {
        const auto holder =
            std::ranges::find_if(files, [&](const SaveCandidate& file) { return file.values.contains(key); });
        if (holder == files.end()) {
            lost.push_back(key);
            continue;
        }
        had.values.emplace(key, holder->values.at(key));
        const auto index = static_cast<size_t>(holder - files.begin());
        had.givers.emplace(key, static_cast<SaveFile>(index));
        if (index != TheFile) {
            had.borrowed.push_back(key);
            had.oldest = std::max(had.oldest, index);
        }
    }
    return had;
}

} // namespace

SaveMoment ChooseMoment(std::span<const SaveCandidate> files, const SaveSchema& schema)
{
    using enum SaveOutcome;
    files = files.first(std::min<size_t>(files.size(), SaveFiles));
    SaveMoment moment;
    for (size_t index = 0; index < files.size(); ++index) {
        moment.kinds[index] = files[index].kind;
        moment.ids[index] = files[index].id;
    }
    if (std::ranges::all_of(files, [](const SaveCandidate& file) { return file.kind == Absent; }))
        return moment;

    // The newest moment that can be had whole. A moment without the game, such as `{}`, is none to go on from while
    // any file holds some: the game never writes one after it has begun.
    const bool someShowTheGame =
        std::ranges::any_of(files, [&](const SaveCandidate& file) { return schema.HoldsTheGame(file.values); });
    std::optional<Had> had;
    size_t taken = 0;
    for (; taken < files.size(); ++taken) {
        if (files[taken].kind == Absent)
            continue;
        had = MomentOf(files, taken, schema);
        if (had && (!someShowTheGame || schema.HoldsTheGame(had->values)))
            break;
        had.reset();
    }

    if (had) {
        constexpr SaveOutcome Outcomes[] = {Rebuilt, FromBackup, FromEarlier};
        moment.outcome = taken == TheFile && files[TheFile].kind == Whole ? AsSaved : Outcomes[taken];
        for (size_t index = 0; index < files.size(); ++index)
            moment.setAside[index] =
                index < taken ? files[index].kind != Absent : files[index].kind == SaveCandidate::Kind::Damaged;
        if (taken == TheEarlier) {
            // The backup, or the file while the backup is gone, says which moment it followed.
            const SaveCandidate& next = files[TheBackup].kind != Absent ? files[TheBackup] : files[TheFile];
            moment.placeUnknown =
                !next.follows || !files[TheEarlier].print || *next.follows != *files[TheEarlier].print;
        }
    } else {
        moment.outcome = Mixed;
        had = Mix(files, moment.lost);
        for (size_t index = 0; index < files.size(); ++index)
            moment.setAside[index] =
                index == TheFile ? files[index].kind != Absent : files[index].kind == SaveCandidate::Kind::Damaged;
    }
    moment.values = std::move(had->values);
    moment.borrowed = std::move(had->borrowed);
    moment.givers = std::move(had->givers);
    if (moment.outcome != Mixed)
        for (const auto& [key, value] : moment.values)
            moment.givers.emplace(key, static_cast<SaveFile>(taken));
    // The moment's own time where an older one was taken, whatever gave it values that it was written with; else the
    // oldest file that gave any.
    moment.from = static_cast<SaveFile>(moment.outcome != Mixed && taken != TheFile ? taken : had->oldest);
    if (moment.from != TheFile) {
        moment.time = files[moment.from].MomentTime(schema);
        // The newest time that any file tells: a damaged file's own time may be a file time that was set back.
        std::optional<LocalTime> newest;
        for (const SaveCandidate& file : files)
            if (const auto time = file.kind == Absent ? std::nullopt : file.MomentTime(schema))
                newest = std::max(newest.value_or(*time), *time);
        moment.dated = moment.placeUnknown || (moment.time && newest && *newest - *moment.time >= LongBefore);
    }
    if (moment.outcome == Mixed)
        moment.older = OlderThanTheWallet(moment, files, schema);

    // Without the game's records, a moment that came from damage is a new game, whatever else it kept.
    const bool damage = moment.outcome != AsSaved || std::ranges::any_of(files, [](const SaveCandidate& file) {
                            return file.kind == SaveCandidate::Kind::Damaged;
                        });
    if (damage && !schema.HoldsTheGame(moment.values))
        moment.outcome = Fresh;
    return moment;
}

} // namespace Engine
