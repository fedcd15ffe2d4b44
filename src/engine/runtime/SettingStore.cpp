#include "engine/runtime/SettingStore.h"

#include "engine/core/Error.h"
#include "engine/runtime/SaveFolder.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace Engine {

using Json = nlohmann::json;

/// Turns the values into the file. One write is under way at a time, and only the newest waits behind it.
class SettingStore::Disk {
public:
    explicit Disk(const std::filesystem::path& path) : folder(path) { }

    ~Disk() { Finish(); }

    std::function<void()> whileWriting;

    /// Whether the file lacks values that it should have.
    bool Behind() const { return behind; }

    /// The reason of the latest write, if it failed.
    std::optional<int> Failure() const { return failure; }

    /// Reads both files and takes the moment to go on from. Nothing in the folder changes.
    Values Load(const Readers& readers, LoadReport& report)
    {
        const SaveCandidate file = ReadSaveFile(folder.File(), readers);
        const SaveCandidate backup = ReadSaveFile(folder.Backup(), readers);
        for (const SaveCandidate* candidate : {&file, &backup})
            if (candidate->kind == SaveCandidate::Kind::Damaged)
                Log("can't read the save: {}", candidate->why);
        damage = {.file = file.kind == SaveCandidate::Kind::Damaged,
                  .backup = backup.kind == SaveCandidate::Kind::Damaged};
        if (struct stat status{};
            backup.kind != SaveCandidate::Kind::Absent && stat(folder.Backup().c_str(), &status) == 0)
            report.backupTime = status.st_mtime;

        SaveMoment moment = ChooseMoment(file, backup, readers);
        using Source = SaveMoment::Source;
        using enum LoadReport::Outcome;
        // Without the game's records, the moment is a new game, whatever else it kept.
        const bool holdsTheGame = readers.empty()
            ? !moment.values.empty()
            : std::ranges::any_of(moment.values, [&](const auto& entry) { return readers.contains(entry.first); });
        const bool anyDamage = damage.file || damage.backup || moment.source != Source::File;
        switch (moment.source) {
        case Source::Nothing: report.outcome = New; break;
        case Source::File: report.outcome = AsSaved; break;
        case Source::Rebuilt: report.outcome = Rebuilt; break;
        case Source::Backup: report.outcome = FromBackup; break;
        case Source::Mixed: report.outcome = Mixed; break;
        }
        if (!holdsTheGame && moment.source != Source::Nothing && anyDamage)
            report.outcome = Fresh;
        report.fromBackup = std::move(moment.fromBackup);
        report.lost = std::move(moment.lost);
        report.older = std::move(moment.older);

        if (report.outcome == Fresh)
            Log("there is no good backup: starting a fresh game");
        else if (report.outcome == FromBackup)
            Log("continuing from the backup {}", folder.Backup().string());
        for (const std::string& key : report.fromBackup)
            Log("{} is taken from the backup", key);
        for (const std::string& key : report.lost)
            Log("{} starts from its defaults", key);
        behind = moment.source != Source::File && moment.source != Source::Nothing;
        return std::move(moment.values);
    }

    void Queue(const Values& values) { waiting = values; }

    /// Starts the waiting write as soon as the one before it has ended.
    void Poll()
    {
        if (writing.valid() && writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Report(writing.get());
        if (waiting && !writing.valid())
            writing = std::async(std::launch::async, &Disk::Write, this, *std::exchange(waiting, std::nullopt), damage);
    }

    void Finish()
    {
        if (writing.valid())
            Report(writing.get());
        if (waiting)
            Report(Write(*std::exchange(waiting, std::nullopt), damage));
    }

private:
    struct Written {
        std::string message; ///< empty if the write worked
        int code = 0;
        SaveFolder::Damage damage; ///< what the write was told of the files it replaced
    };

    /// It runs on either thread, and touches only the folder. A damaged file is replaced without becoming the backup,
    /// which holds what the start may have taken from it until a whole file has been written.
    Written Write(const Values& values, SaveFolder::Damage damaged)
    {
        try {
            if (whileWriting)
                whileWriting();
            // The checksums come first, so that a file cut short still says what it held.
            nlohmann::ordered_json root = nlohmann::ordered_json::object();
            root[std::string(ChecksumsKey)] = ChecksumsOf(values);
            for (const auto& [key, value] : values)
                if (key != ChecksumsKey)
                    std::visit(
                        [&json = root[key]]<class T>(const T& held) {
                            if constexpr (!std::is_same_v<T, std::monostate>)
                                json = held;
                        },
                        value);
            folder.Write(root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n', damaged);
            return {.damage = damaged};
        } catch (const WriteFailure& error) {
            return {error.what(), error.code, damaged};
        } catch (const std::exception& error) {
            return {error.what(), EIO, damaged};
        }
    }

    void Report(Written outcome)
    {
        behind = !outcome.message.empty();
        if (!behind) {
            // The damaged file has gone aside; once a whole file has become the backup, so has the damaged backup.
            damage.file &= !outcome.damage.file;
            damage.backup &= outcome.damage.file;
        }
        failure = behind ? std::optional(outcome.code) : std::nullopt;
        if (behind && outcome.message != lastFailure)
            Log("can't save, and will keep trying: {}", outcome.message);
        lastFailure = std::move(outcome.message);
    }

    SaveFolder folder;
    std::string lastFailure;
    std::optional<Values> waiting;
    std::future<Written> writing;
    std::optional<int> failure;
    bool behind = false;
    SaveFolder::Damage damage; ///< of the files as they were read, until writes have replaced them
};

SettingStore::SettingStore(const std::filesystem::path& folder, Readers readers, bool writesWait)
    : disk(std::make_unique<Disk>(folder)), values(disk->Load(readers, loadReport)), writing(!writesWait)
{
}

SettingStore::~SettingStore() = default;

template <class T>
const T* SettingStore::Find(std::string_view key) const
{
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool SettingStore::GetBool(std::string_view key, bool fallback) const
{
    const auto* value = Find<bool>(key);
    return value ? *value : fallback;
}

int SettingStore::GetInt(std::string_view key, int fallback) const
{
    const auto* value = Find<int64_t>(key);
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float SettingStore::GetFloat(std::string_view key, float fallback) const
{
    if (const auto* whole = Find<int64_t>(key))
        return static_cast<float>(*whole);
    const auto* value = Find<double>(key);
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string SettingStore::GetString(std::string_view key, std::string_view fallback) const
{
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SettingStore::Set(std::string_view key, Value value)
{
    Value& stored = values[std::string(key)];
    changed |= stored != value;
    stored = std::move(value);
}

bool SettingStore::Save()
{
    if (gathering || !writing)
        return false; // asked from inside beforeWrite, which a write follows anyway; or before the start has decided
    Gather();
    disk->Finish();
    return !disk->Behind();
}

void SettingStore::StartWriting()
{
    if (std::exchange(writing, true))
        return;
    // A moment that came from damage goes to disk before play goes on; what else changed at the start, soon after.
    if (disk->Behind())
        Save();
    else
        Gather();
}

void SettingStore::SetFloat(std::string_view key, float value)
{
    // The shortest decimal that reads back as the same float, so that 0.3 isn't kept as 0.30000001192092896.
    Set(key, std::stod(fmt::format("{}", value)));
}

void SettingStore::Update(double realSeconds)
{
    if (!writing)
        return;
    sinceCheck += realSeconds;
    if (sinceCheck >= CheckSeconds)
        Gather();
    disk->Poll();
}

std::optional<int> SettingStore::SaveFailure() const
{
    return disk->Failure();
}

void SettingStore::HoldWrites(std::function<void()> hold)
{
    disk->Finish();
    disk->whileWriting = std::move(hold);
}

// Checks keep to the game's clock however slow the disk is, so that a run can be repeated exactly.
void SettingStore::Gather()
{
    sinceCheck = 0;
    gathering = true;
    if (beforeWrite)
        beforeWrite();
    gathering = false;
    if (std::exchange(changed, false) || disk->Behind())
        disk->Queue(values);
}

} // namespace Engine
