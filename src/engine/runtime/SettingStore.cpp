#include "engine/runtime/SettingStore.h"

#include "engine/core/Error.h"
#include "engine/runtime/SaveFolder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <future>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace Engine {

/// Turns the values into the file. One write is under way at a time, and only the newest waits behind it.
class SettingStore::Disk {
public:
    explicit Disk(const std::filesystem::path& path) : folder(path) { }

    ~Disk() { Finish(); }

    std::function<void()> whileWriting;
    bool last = false; ///< the game is ending, and won't try again

    /// Whether the file lacks values that it should have.
    bool Behind() const { return behind; }

    /// The reason of the latest write, if it failed.
    std::optional<int> Failure() const { return failure; }

    std::optional<std::time_t> LastWritten() const { return lastWritten; }

    /// Reads the three files and takes the moment to go on from. Nothing in the folder changes.
    LoadReport Load(const SaveSchema& schema)
    {
        const auto files = ReadSaveFolder(folder.Path(), schema);
        for (const SaveCandidate& candidate : files)
            if (candidate.kind == SaveCandidate::Kind::Damaged)
                Log("can't read the save: {}", candidate.why);
        LoadReport moment = ChooseMoment(files, schema);
        damage = {.file = moment.setAside[TheFile],
                  .backup = moment.setAside[TheBackup],
                  .earlier = moment.setAside[TheEarlier]};
        atFile = files[TheFile].print;
        atBackup = files[TheBackup].print;
        lastWritten = files[moment.from].time;

        using enum SaveOutcome;
        for (size_t index = 0; index < SaveFiles; ++index)
            if (files[index].kind == SaveCandidate::Kind::Whole && moment.setAside[index])
                Log("{} is passed over for an older moment", SaveFileNames[index]);
        if (moment.outcome == Fresh)
            Log("there is no good backup: starting a fresh game");
        else if (moment.outcome == FromBackup)
            Log("continuing from the backup {}", folder.Backup().string());
        else if (moment.outcome == FromEarlier)
            Log("continuing from the file before the backup, {}", folder.Earlier().string());
        for (const std::string& key : moment.fromBackup)
            Log("{} is taken from an older file", key);
        for (const std::string& key : moment.lost)
            Log("{} starts from its defaults", key);
        for (const std::string& key : moment.older)
            Log("{} is older than where its rewards went", key);
        behind = moment.outcome != AsSaved && moment.outcome != New;
        return moment;
    }

    void Queue(const Values& values) { waiting = values; }

    /// Starts the waiting write as soon as the one before it has ended.
    void Poll()
    {
        if (writing.valid() && writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Report(writing.get());
        if (waiting && !writing.valid())
            writing = std::async(std::launch::async, &Disk::Write, this, *std::exchange(waiting, std::nullopt), damage,
                                 Follows());
    }

    /// Waits for the write under way, if any, and takes its outcome.
    void Await()
    {
        if (writing.valid())
            Report(writing.get());
    }

    void Finish()
    {
        Await();
        if (waiting)
            Report(Write(*std::exchange(waiting, std::nullopt), damage, Follows()));
    }

private:
    struct Written {
        std::string message; ///< empty if the write worked
        int code = 0;
        SaveFolder::Damage damage;     ///< what the write was told of the files it replaced
        bool placed = false;           ///< the new file took its name, whether or not the write worked
        bool rotated = false;          ///< the old file became the backup
        std::optional<uint64_t> print; ///< of the new file
    };

    /// It runs on either thread, and touches only the folder. A damaged file is replaced without becoming the backup,
    /// which holds what the start may have taken from it until a whole file has been written.
    Written Write(const Values& values, SaveFolder::Damage damaged, std::optional<uint64_t> follows)
    {
        const std::string text = SaveText(values, follows);
        try {
            if (whileWriting)
                whileWriting();
            const bool rotated = folder.Write(text, damaged);
            return {.damage = damaged, .placed = true, .rotated = rotated, .print = FingerprintOf(text)};
        } catch (const WriteFailure& error) {
            return {error.what(), error.code, damaged, error.placed, error.rotated, FingerprintOf(text)};
        } catch (const std::exception& error) {
            return {error.what(), EIO, damaged};
        }
    }

    /// The moment that the next file follows: the one that will be at the backup's name.
    std::optional<uint64_t> Follows() const { return damage.file ? atBackup : atFile; }

    void Report(Written outcome)
    {
        if (outcome.placed) {
            // What was damaged has gone aside as the files moved on: the file's, and the backup's once a whole file
            // has taken its name; the one before, once the backup has.
            const SaveFolder::Damage was = outcome.damage;
            damage = outcome.rotated ? SaveFolder::Damage{.earlier = was.backup && was.earlier}
                                     : SaveFolder::Damage{.backup = was.backup, .earlier = was.earlier};
            if (outcome.rotated)
                atBackup = atFile;
            atFile = outcome.print;
        }
        behind = !outcome.message.empty();
        if (!behind)
            lastWritten = std::time(nullptr);
        failure = behind ? std::optional(outcome.code) : std::nullopt;
        if (behind && last)
            Log("can't save, so what changed since the last write is lost: {}", outcome.message);
        else if (behind && outcome.message != lastFailure)
            Log("can't save, and will keep trying: {}", outcome.message);
        lastFailure = std::move(outcome.message);
    }

    SaveFolder folder;
    std::string lastFailure;
    std::optional<Values> waiting;
    std::future<Written> writing;
    std::optional<int> failure;
    std::optional<std::time_t> lastWritten;
    bool behind = false;
    SaveFolder::Damage damage;                ///< of the files as they were read, until writes have replaced them
    std::optional<uint64_t> atFile, atBackup; ///< the fingerprints of the files at the two names
};

SettingStore::SettingStore(const std::filesystem::path& folder, SaveSchema schema, bool writesWait)
    : schema(std::move(schema)), disk(std::make_unique<Disk>(folder)), loadReport(disk->Load(this->schema)),
      values(std::move(loadReport.values)), writing(!writesWait)
{
    loadReport.values.clear();
}

void SettingStore::CarryOver()
{
    loadReport = {.outcome = SaveOutcome::AsSaved};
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
    MakeWritable(value);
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

bool SettingStore::SaveLast()
{
    disk->last = true;
    return Save();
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

std::optional<std::time_t> SettingStore::LastWritten() const
{
    return disk->LastWritten();
}

void SettingStore::AwaitWrite()
{
    disk->Await();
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
