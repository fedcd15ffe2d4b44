#include "engine/runtime/SettingStore.h"

#include "engine/core/Clock.h"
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
namespace {

const Clock& TheSystemClock()
{
    static const SystemClock clock;
    return clock;
}

} // namespace

/// Turns the values into the file. One write is under way at a time, and only the newest waits behind it.
class SettingStore::Disk {
public:
    Disk(const std::filesystem::path& path, const Clock& clock) : folder(path), clock(clock) { }

    ~Disk() { Finish(); }

    std::function<void()> whileWriting;
    bool last = false; ///< the game is ending, and won't try again

    /// Whether the file lacks values that it should have.
    bool Behind() const { return behind; }

    /// The reason of the latest write, if it failed.
    std::optional<int> Failure() const { return failure; }

    std::optional<LocalTime> LastWritten() const { return lastWritten; }
    int KeptAside() const { return keptAside; }

    /// Reads the three files and takes the moment to go on from. Nothing in the folder changes.
    LoadReport Load(const SaveSchema& schema)
    {
        const auto files = ReadSaveFolder(folder.Path(), schema);
        for (const SaveCandidate& candidate : files)
            if (candidate.kind == SaveCandidate::Kind::Damaged)
                Log("can't read the save: {}", candidate.why);
        LoadReport moment = ChooseMoment(files, schema);
        for (size_t index = 0; index < SaveFiles; ++index)
            if (moment.setAside[index] && moment.ids[index])
                aside.push_back(*moment.ids[index]);
        lastWritten = files[moment.from].MomentTime(schema);

        using enum SaveOutcome;
        for (size_t index = 0; index < SaveFiles; ++index)
            if (files[index].kind == SaveCandidate::Kind::Whole && moment.setAside[index])
                Log("{} is passed over for an older moment", SaveFileNames[index]);
        if (moment.outcome == Fresh)
            Log("there is no good backup: starting a fresh game");
        else if (moment.outcome == FromBackup)
            Log("continuing from the backup {}", folder.Backup().string());
        else if (moment.outcome == FromEarlier)
            Log("continuing from the earlier file {}", folder.Earlier().string());
        for (const std::string& key : moment.borrowed)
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
            writing = std::async(std::launch::async, &Disk::Write, this, *std::exchange(waiting, std::nullopt), aside);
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
            Report(Write(*std::exchange(waiting, std::nullopt), aside));
    }

private:
    struct Written {
        std::string message; ///< empty if the write worked
        int code = 0;
        bool placed = false; ///< the new file took its name, whether or not the write worked
        int kept = 0;        ///< copies of the files to set aside that the folder holds
        LocalTime when = 0;
    };

    /// It runs on either thread, and touches only the folder. The files that the start passed over go aside at the
    /// first write that places a new file; until then each write tries again.
    Written Write(const Values& values, const std::vector<FileId>& passedOver)
    {
        const LocalTime when = clock.LocalSeconds();
        try {
            if (whileWriting)
                whileWriting();
            const auto written = folder.Write(
                [&](std::optional<uint64_t> follows) { return SaveText(values, follows, when); }, passedOver);
            return {.placed = true, .kept = written.kept, .when = when};
        } catch (const WriteFailure& error) {
            return {.message = error.what(), .code = error.code, .placed = error.placed, .when = when};
        } catch (const std::exception& error) {
            return {.message = error.what(), .code = EIO, .when = when};
        }
    }

    void Report(Written outcome)
    {
        if (outcome.placed && !aside.empty()) {
            aside.clear(); // none of them stands at a name any more
            keptAside = outcome.kept;
        }
        behind = !outcome.message.empty();
        failure = behind ? std::optional(outcome.code) : std::nullopt;
        if (!behind)
            lastWritten = outcome.when;
        if (behind && last)
            Log("can't save, so what changed since the last write is lost: {}", outcome.message);
        else if (behind && outcome.message != lastFailure)
            Log("can't save, and will keep trying: {}", outcome.message);
        lastFailure = std::move(outcome.message);
    }

    SaveFolder folder;
    const Clock& clock;
    std::string lastFailure;
    std::optional<Values> waiting;
    std::future<Written> writing;
    std::optional<int> failure;
    std::optional<LocalTime> lastWritten;
    bool behind = false;
    std::vector<FileId> aside; ///< the files that the start passed over, until a write has set them aside
    int keptAside = 0;
};

SettingStore::SettingStore(const std::filesystem::path& folder, SaveSchema schema, bool writesWait, const Clock* clock)
    : schema(std::move(schema)), disk(std::make_unique<Disk>(folder, clock ? *clock : TheSystemClock())),
      loadReport(disk->Load(this->schema)), values(std::move(loadReport.values)), writing(!writesWait)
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

std::optional<LocalTime> SettingStore::LastWritten() const
{
    return disk->LastWritten();
}

int SettingStore::KeptAside() const
{
    return disk->KeptAside();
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
