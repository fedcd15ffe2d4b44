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

std::optional<std::map<std::string, uint64_t, std::less<>>> ParseChecksums(std::string_view text)
{
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object())
        return std::nullopt;
    std::map<std::string, uint64_t, std::less<>> checksums;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string())
            return std::nullopt;
        const std::string& hex = value.get_ref<const std::string&>();
        uint64_t sum = 0;
        const auto [end, failed] = std::from_chars(hex.data(), hex.data() + hex.size(), sum, 16);
        if (failed != std::errc() || end != hex.data() + hex.size())
            return std::nullopt;
        checksums.emplace(key, sum);
    }
    return checksums;
}

/// Whether a record's reader takes the value; a value that is no record reads as it is.
bool Reads(std::string_view key, const SavedValue& value, const SavedReaders& readers)
{
    const auto reader = readers.find(key);
    if (reader == readers.end())
        return true;
    const auto* text = std::get_if<std::string>(&value);
    return text && reader->second(*text);
}

} // namespace

bool SaveCandidate::Holds(std::string_view key, const SavedReaders& readers) const
{
    const auto value = values.find(key);
    return value != values.end() && (!checksums || Written(key) == ChecksumOf(value->second))
        && Reads(key, value->second, readers);
}

std::optional<uint64_t> SaveCandidate::Written(std::string_view key) const
{
    if (!checksums)
        return std::nullopt;
    const auto sum = checksums->find(key);
    return sum == checksums->end() ? std::nullopt : std::optional(sum->second);
}

std::vector<std::string> SaveCandidate::Keys() const
{
    std::set<std::string> keys;
    for (const auto& [key, value] : values)
        keys.insert(key);
    if (checksums)
        for (const auto& [key, sum] : *checksums)
            keys.insert(key);
    return {keys.begin(), keys.end()};
}

SaveCandidate ReadSaveFile(const std::filesystem::path& path, const SavedReaders& readers)
{
    // Opened without waiting, so that a pipe or a device can't hold the start, and read only if it is a file.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        const int code = errno;
        struct stat facts { };
        if (lstat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode))
            return Damaged(fmt::format("{}: {}", path.string(), std::strerror(code)));
        return {};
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
    if (failure != 0)
        return Damaged(fmt::format("{}: {}", path.string(), std::strerror(failure)));
    if (count > MostSaveBytes)
        return Damaged(fmt::format("{}: larger than any save could be", path.string()));
    text.resize(count);
    SaveCandidate candidate = ReadSaveText(text, readers);
    if (!candidate.why.empty())
        candidate.why = fmt::format("{}: {}", path.string(), candidate.why);
    return candidate;
}

SaveCandidate ReadSaveText(std::string_view text, const SavedReaders& readers)
{
    SaveCandidate candidate;
    TopLevel top(candidate.values);
    const bool parsed = Json::sax_parse(text, &top, Json::input_format_t::json, false) && top.isObject;
    if (const auto sums = candidate.values.find(ChecksumsKey); sums != candidate.values.end()) {
        const auto* sumsText = std::get_if<std::string>(&sums->second);
        candidate.checksums = sumsText ? ParseChecksums(*sumsText) : std::nullopt;
        if (!candidate.checksums)
            top.why = "its checksums don't read";
        candidate.values.erase(sums);
    }
    const auto keys = candidate.Keys();
    const auto damagedKey = std::ranges::find_if(keys, [&](const auto& key) { return !candidate.Holds(key, readers); });
    if (!parsed && top.why.empty())
        top.why = "expected one JSON object";
    else if (top.why.empty() && damagedKey != keys.end())
        top.why = fmt::format("{} is damaged", *damagedKey);
    candidate.kind = top.why.empty() ? SaveCandidate::Kind::Whole : SaveCandidate::Kind::Damaged;
    candidate.why = std::move(top.why);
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

std::string ChecksumsOf(const SavedValues& values)
{
    Json sums = Json::object();
    for (const auto& [key, value] : values)
        if (key != ChecksumsKey)
            sums[key] = fmt::format("{:016x}", ChecksumOf(value));
    return sums.dump();
}

namespace {

/// One file's moment, with each value it lost taken from the other file where that holds the very value written.
std::optional<SavedValues> Rebuild(const SaveCandidate& own, const SaveCandidate& other, const SavedReaders& readers,
                                   std::vector<std::string>& borrowed)
{
    if (own.kind == SaveCandidate::Kind::Absent || !own.checksums)
        return std::nullopt;
    SavedValues values;
    for (const std::string& key : own.Keys()) {
        if (own.Holds(key, readers)) {
            values.emplace(key, own.values.at(key));
            continue;
        }
        const auto there = other.values.find(key);
        if (!own.Written(key) || there == other.values.end() || ChecksumOf(there->second) != own.Written(key)
            || !Reads(key, there->second, readers))
            return std::nullopt;
        values.emplace(key, there->second);
        borrowed.push_back(key);
    }
    return values;
}

} // namespace

SaveMoment ChooseMoment(const SaveCandidate& file, const SaveCandidate& backup, const SavedReaders& readers)
{
    using enum SaveCandidate::Kind;
    using enum SaveMoment::Source;
    if (file.kind == Absent && backup.kind == Absent)
        return {};
    // A file that doesn't say what it holds must hold at least what its backup does.
    const bool fileLacksNothing = file.checksums
        || std::ranges::all_of(backup.Keys(), [&](const std::string& key) { return file.values.contains(key); });
    if (file.kind == Whole && fileLacksNothing)
        return {.source = File, .values = file.values};
    // The file's moment put together again loses nothing, where the backup's loses the last write.
    SaveMoment moment;
    if (auto values = Rebuild(file, backup, readers, moment.fromBackup)) {
        moment.source = Rebuilt;
        moment.values = std::move(*values);
        return moment;
    }
    moment.fromBackup.clear();
    // A backup that holds nothing of the game, such as `{}`, is no moment to go back to while the file still has some.
    const auto holdsTheGame = [&](const SaveCandidate& candidate) {
        return std::ranges::any_of(candidate.values,
                                   [&](const auto& entry) { return readers.empty() || readers.contains(entry.first); });
    };
    if (backup.kind == Whole && (holdsTheGame(backup) || !holdsTheGame(file)))
        return {.source = Backup, .values = backup.values};
    std::vector<std::string> fromFile;
    if (auto values = Rebuild(backup, file, readers, fromFile))
        return {.source = Backup, .values = std::move(*values)};

    moment.source = Mixed;
    std::set<std::string> keys;
    for (const SaveCandidate* candidate : {&file, &backup})
        for (std::string& key : candidate->Keys())
            keys.insert(std::move(key));
    for (const std::string& key : keys) {
        if (file.Holds(key, readers)) {
            moment.values.emplace(key, file.values.at(key));
        } else if (backup.Holds(key, readers)) {
            const SavedValue& value = moment.values.emplace(key, backup.values.at(key)).first->second;
            moment.fromBackup.push_back(key);
            if (file.Written(key) && file.Written(key) != ChecksumOf(value))
                moment.older.push_back(key);
        } else {
            moment.lost.push_back(key);
        }
    }
    return moment;
}

} // namespace Engine
