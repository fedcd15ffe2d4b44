#include "engine/runtime/SettingStore.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/runtime/SaveFolder.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace Engine {

using Json = nlohmann::json;

/// Turns the values into the file and back. One write is under way at a time, and only the newest waits behind it.
class SettingStore::Disk {
public:
    explicit Disk(const std::filesystem::path& path) : folder(path) { }

    ~Disk() { Finish(); }

    std::function<void()> whileWriting;

    /// Whether the file lacks values that it should have.
    bool Behind() const { return behind; }

    /// The reason of the latest write, if it failed.
    std::optional<int> Failure() const { return failure; }

    /// Reads the file, filling in from the backup whatever it lacks. Without a readable file, the backup is the save.
    Values Load(LoadReport& report, Values& backupValues)
    {
        std::optional<Values> file = ReadIfThere(folder.File(), report);
        std::optional<Values> backup = ReadIfThere(folder.Backup(), report);
        if (struct stat status{}; backup && stat(folder.Backup().c_str(), &status) == 0)
            report.backupTime = status.st_mtime;
        if (!file && !backup) {
            if (report.outcome == LoadReport::Outcome::Fresh)
                Log("there is no good backup: starting a fresh game");
            return {};
        }
        if (!file) {
            Log("continuing from the backup {}", folder.Backup().string());
            report.outcome = LoadReport::Outcome::FromBackup;
            behind = true;
            return std::move(*backup);
        }
        report.outcome = LoadReport::Outcome::AsSaved;
        if (backup) {
            for (auto& [key, value] : *backup)
                if (!file->contains(key)) {
                    Log("the save lacks {}, which is taken from the backup", key);
                    report.fromBackup.push_back(key);
                    file->emplace(key, value);
                    behind = damaged = true;
                }
            backupValues = std::move(*backup);
        }
        return std::move(*file);
    }

    /// Keeps the file that was read under a name of its own, and keeps it from becoming the backup.
    void KeepLoadedText()
    {
        if (!loadedText.empty())
            folder.KeepCopy(std::exchange(loadedText, {}));
        damaged = true;
    }

    void Queue(const Values& values) { waiting = values; }

    /// Starts the waiting write as soon as the one before it has ended.
    void Poll()
    {
        if (writing.valid() && writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Report(writing.get());
        if (waiting && !writing.valid())
            writing =
                std::async(std::launch::async, &Disk::Write, this, *std::exchange(waiting, std::nullopt), damaged);
    }

    void Finish()
    {
        if (writing.valid())
            Report(writing.get());
        if (waiting)
            Report(Write(*std::exchange(waiting, std::nullopt), damaged));
    }

private:
    /// A file that can't be read is set aside, and counts as damage.
    std::optional<Values> ReadIfThere(const std::filesystem::path& file, LoadReport& report)
    {
        if (std::error_code ignored; !std::filesystem::exists(std::filesystem::symlink_status(file, ignored)))
            return std::nullopt;
        try {
            std::string text = ReadFile(file);
            const Json root = Json::parse(text, nullptr, false);
            if (!root.is_object())
                throw Error("{}: expected one JSON object", file.string());
            Values values;
            for (const auto& [key, json] : root.items())
                values[key] = ToValue(json);
            if (file == folder.File() || loadedText.empty())
                loadedText = std::move(text);
            return values;
        } catch (const Error& error) {
            Log("can't read the save: {}", error.what());
            folder.SetAside(file);
            report.outcome = LoadReport::Outcome::Fresh;
            return std::nullopt;
        }
    }

    static Value ToValue(const Json& json)
    {
        if (json.is_boolean())
            return json.get<bool>();
        if (json.is_number_integer())
            return json.get<int64_t>();
        if (json.is_number())
            return json.get<double>();
        if (json.is_string())
            return json.get<std::string>();
        return {};
    }

    struct Written {
        std::string message; ///< empty if the write worked
        int code = 0;
    };

    /// It runs on either thread, and touches only the folder. A damaged file is replaced without becoming the backup,
    /// which holds the good copy of what was damaged until a good copy has been written.
    Written Write(const Values& values, bool overDamage)
    {
        try {
            if (whileWriting)
                whileWriting();
            Json root = Json::object();
            for (const auto& [key, value] : values)
                std::visit(
                    [&json = root[key]]<class T>(const T& held) {
                        if constexpr (!std::is_same_v<T, std::monostate>)
                            json = held;
                    },
                    value);
            folder.Write(root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n', !overDamage);
            return {};
        } catch (const WriteFailure& error) {
            return {error.what(), error.code};
        } catch (const std::exception& error) {
            return {error.what(), EIO};
        }
    }

    void Report(Written outcome)
    {
        behind = !outcome.message.empty();
        damaged &= behind;
        failure = behind ? std::optional(outcome.code) : std::nullopt;
        if (behind && outcome.message != lastFailure)
            Log("can't save, and will keep trying: {}", outcome.message);
        lastFailure = std::move(outcome.message);
    }

    SaveFolder folder;
    std::string loadedText;
    std::string lastFailure;
    std::optional<Values> waiting;
    std::future<Written> writing;
    std::optional<int> failure;
    bool behind = false;
    bool damaged = false; ///< the file was read with damage, and no write has replaced it yet
};

SettingStore::SettingStore(const std::filesystem::path& folder)
    : disk(std::make_unique<Disk>(folder)), values(disk->Load(loadReport, backupValues))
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
    if (gathering)
        return false; // asked from inside beforeWrite, which a write follows anyway
    Gather();
    disk->Finish();
    return !disk->Behind();
}

void SettingStore::SetFloat(std::string_view key, float value)
{
    // The shortest decimal that reads back as the same float, so that 0.3 isn't kept as 0.30000001192092896.
    Set(key, std::stod(fmt::format("{}", value)));
}

void SettingStore::Update(double realSeconds)
{
    sinceCheck += realSeconds;
    if (sinceCheck >= CheckSeconds)
        Gather();
    disk->Poll();
}

std::optional<std::string> SettingStore::GetBackupString(std::string_view key) const
{
    const auto entry = backupValues.find(key);
    if (entry == backupValues.end() || !std::holds_alternative<std::string>(entry->second))
        return std::nullopt;
    return std::get<std::string>(entry->second);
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

void SettingStore::KeepDamagedCopy()
{
    disk->KeepLoadedText();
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
