#include "engine/runtime/SaveMoment.h"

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

std::set<std::string> SaveCandidate::Keys() const
{
    std::set<std::string> keys = damaged;
    keys.insert(missing.begin(), missing.end());
    for (const auto& [key, value] : values)
        keys.insert(key);
    return keys;
}

SaveCandidate ReadSaveFile(const std::filesystem::path& path, const SaveSchema& schema)
{
    // Opened without waiting, so that a pipe or a device can't hold the start, and read only if it is a file.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        const int code = errno;
        struct stat facts { };
        if (lstat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode))
            return {};
        SaveCandidate unreadable = Damaged(fmt::format("{}: {}", path.string(), std::strerror(code)));
        unreadable.time = facts.st_mtime;
        return unreadable;
    }
    struct stat facts { };
    if (fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        close(file);
        return {};
    }
    std::string text(std::min(static_cast<size_t>(std::max<off_t>(facts.st_size, 0)), MostSaveBytes) + 1, '\0');
    size_t count = 0;
    int failure = 0;
    while (count < text.size()) {
        const ssize_t read = ::read(file, text.data() + count, text.size() - count);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            failure = errno;
        if (read <= 0)
            break;
        count += static_cast<size_t>(read);
        if (count == text.size() && count <= MostSaveBytes)
            text.resize(std::min(text.size() * 2, MostSaveBytes + 1)); // it grew since it was looked at
    }
    close(file);
    SaveCandidate candidate;
    if (failure != 0)
        candidate = Damaged(fmt::format("{}: {}", path.string(), std::strerror(failure)));
    else if (count > MostSaveBytes)
        candidate = Damaged(fmt::format("{}: larger than any save could be", path.string()));
    else {
        text.resize(count);
        candidate = ReadSaveText(text, schema);
        if (!candidate.why.empty())
            candidate.why = fmt::format("{}: {}", path.string(), candidate.why);
    }
    candidate.time = facts.st_mtime;
    return candidate;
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

std::string SaveText(const SavedValues& values)
{
    Json sums = Json::object();
    for (const auto& [key, value] : values)
        sums[key] = fmt::format("{:016x}", ChecksumOf(value));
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

/// One file's moment, with each value that it lost taken from the other file where that holds the very value written.
std::optional<SavedValues> Rebuild(const SaveCandidate& own, const SaveCandidate& other,
                                   std::vector<std::string>& borrowed)
{
    if (own.kind == SaveCandidate::Kind::Absent || !own.sums)
        return std::nullopt;
    // A file cut short that lacks nothing the game knows has nothing to take back: it is no moment put together.
    if (!own.parsed && own.damaged.empty() && own.missing.empty())
        return std::nullopt;
    SavedValues values = own.values;
    for (const std::set<std::string>* keys : {&own.damaged, &own.missing})
        for (const std::string& key : *keys) {
            const auto there = other.values.find(key);
            if (there == other.values.end() || !own.WroteThis(key, there->second))
                return std::nullopt;
            values.emplace(key, there->second);
            borrowed.push_back(key);
        }
    return values;
}

/// Of the keys that the backup gave or that start from their defaults, those that may be older than where the file's
/// rewards landed.
std::vector<std::string> OlderThanTheWallet(const SaveMoment& moment, const SaveCandidate& file,
                                            const SaveCandidate& backup, const SaveSchema& schema)
{
    const auto fromFile = [&](const std::string& key) {
        return moment.values.contains(key) && std::ranges::count(moment.fromBackup, key) == 0;
    };
    const bool newerWallet = std::ranges::any_of(moment.values, [&](const auto& entry) {
        const SavedKey* wallet = schema.Find(entry.first);
        const auto before = backup.values.find(entry.first);
        return wallet && wallet->wallet && fromFile(entry.first)
            && (before == backup.values.end() || before->second != entry.second);
    });
    std::vector<std::string> older;
    for (const std::vector<std::string>* keys : {&moment.fromBackup, &moment.lost})
        for (const std::string& key : *keys) {
            const SavedKey* known = schema.Find(key);
            const auto value = moment.values.find(key);
            if (!newerWallet || !known || !known->pays
                || (value != moment.values.end() && file.WroteThis(key, value->second)))
                continue; // it can't pay, or it is what the file was written with
            older.push_back(key);
        }
    std::ranges::sort(older);
    return older;
}

} // namespace

SaveMoment ChooseMoment(const SaveCandidate& file, const SaveCandidate& backup, const SaveSchema& schema)
{
    using enum SaveCandidate::Kind;
    using enum SaveOutcome;
    SaveMoment moment;
    if (file.kind == Absent && backup.kind == Absent)
        return moment;
    if (backup.kind != Absent)
        moment.backupTime = backup.time;
    moment.backupSetAside = backup.kind == Damaged;
    moment.fileSetAside = file.kind != Absent; // unless the file's own moment is taken whole, below

    // A file that doesn't say what it holds must hold at least what its backup does.
    const std::set<std::string> fileKeys = file.Keys();
    const bool lacksNothing = file.sums || std::ranges::includes(fileKeys, backup.Keys());
    if (file.kind != Absent && file.parsed && file.damaged.empty() && lacksNothing) {
        // Values that the file lists but lacks are lost on their own, and only they are looked for in the backup.
        moment.values = file.values;
        moment.fileSetAside = file.kind == Damaged;
        bool equal = true;
        for (const std::string& key : file.missing) {
            if (const auto there = backup.values.find(key); there != backup.values.end()) {
                moment.values.emplace(key, there->second);
                moment.fromBackup.push_back(key);
                equal = equal && file.WroteThis(key, there->second);
            } else {
                moment.lost.push_back(key);
            }
        }
        moment.outcome = file.missing.empty() ? AsSaved : equal && moment.lost.empty() ? Rebuilt : Mixed;
    } else if (auto values = Rebuild(file, backup, moment.fromBackup)) {
        // The file's moment put together again loses nothing, where the backup's loses the last write.
        moment.outcome = Rebuilt;
        moment.values = std::move(*values);
    } else {
        moment.fromBackup.clear();
        // A backup that holds nothing of the game, such as `{}`, is no moment to go back to while the file has some.
        const bool fileShowsTheGame = schema.HoldsTheGame(file.values);
        const auto counts = [&](const SavedValues& values) { return schema.HoldsTheGame(values) || !fileShowsTheGame; };
        std::vector<std::string> fromFile;
        if (backup.kind == Whole && counts(backup.values)) {
            moment.outcome = FromBackup;
            moment.values = backup.values;
        } else if (auto rebuilt = Rebuild(backup, file, fromFile); rebuilt && counts(*rebuilt)) {
            moment.outcome = FromBackup;
            moment.values = std::move(*rebuilt);
        } else {
            moment.outcome = Mixed;
            std::set<std::string> keys = fileKeys;
            keys.merge(backup.Keys());
            for (const std::string& key : keys) {
                if (const auto mine = file.values.find(key); mine != file.values.end()) {
                    moment.values.emplace(key, mine->second);
                } else if (const auto there = backup.values.find(key); there != backup.values.end()) {
                    moment.values.emplace(key, there->second);
                    moment.fromBackup.push_back(key);
                } else {
                    moment.lost.push_back(key);
                }
            }
        }
    }
    moment.older = OlderThanTheWallet(moment, file, backup, schema);
    for (const std::string& key : moment.older)
        if (const SavedKey* known = schema.Find(key); known && known->dropWhenOlder && moment.values.erase(key) > 0) {
            std::erase(moment.fromBackup, key);
            moment.lost.insert(std::ranges::upper_bound(moment.lost, key), key);
        }

    // Without the game's records, a moment that came from damage is a new game, whatever else it kept.
    const bool damage = moment.outcome != AsSaved || file.kind == Damaged || backup.kind == Damaged;
    if (damage && !schema.HoldsTheGame(moment.values))
        moment.outcome = Fresh;
    return moment;
}

} // namespace Engine
