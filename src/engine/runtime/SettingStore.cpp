#include "engine/runtime/SettingStore.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/runtime/SaveFolder.h"

#include <nlohmann/json.hpp>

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

    /// Whether the file lacks values that it should have.
    bool Behind() const { return behind; }

    Values Load()
    {
        bool damaged = false;
        for (const std::filesystem::path& file : {folder.File(), folder.Backup()}) {
            if (std::error_code ignored; !std::filesystem::exists(file, ignored))
                continue;
            try {
                Values values = Read(file);
                behind = file == folder.Backup();
                if (behind)
                    Log("continuing from the backup {}", file.string());
                return values;
            } catch (const Error& error) {
                Log("can't read the save: {}", error.what());
                folder.SetAside(file);
                damaged = true;
            }
        }
        if (damaged)
            Log("there is no good backup: starting a fresh game");
        return {};
    }

    void KeepLoadedText()
    {
        if (!loadedText.empty())
            folder.KeepCopy(std::exchange(loadedText, {}));
    }

    void Queue(const Values& values) { waiting = values; }

    /// Starts the waiting write as soon as the one before it has ended.
    void Poll()
    {
        if (writing.valid() && writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Report(writing.get());
        if (waiting && !writing.valid())
            writing = std::async(std::launch::async, &Disk::Write, this, *std::exchange(waiting, std::nullopt));
    }

    void Finish()
    {
        if (writing.valid())
            Report(writing.get());
        if (waiting)
            Report(Write(*std::exchange(waiting, std::nullopt)));
    }

private:
    Values Read(const std::filesystem::path& file)
    {
        std::string text = ReadFile(file);
        const Json root = Json::parse(text, nullptr, false);
        if (!root.is_object())
            throw Error("{}: expected one JSON object", file.string());
        Values values;
        for (const auto& [key, json] : root.items())
            values[key] = ToValue(json);
        loadedText = std::move(text);
        return values;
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

    /// Returns what went wrong, if anything did. It runs on either thread, and touches only the folder.
    std::string Write(const Values& values)
    {
        try {
            Json root = Json::object();
            for (const auto& [key, value] : values)
                std::visit(
                    [&json = root[key]]<class T>(const T& held) {
                        if constexpr (!std::is_same_v<T, std::monostate>)
                            json = held;
                    },
                    value);
            folder.Write(root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    void Report(std::string failure)
    {
        behind = !failure.empty();
        if (behind && failure != lastFailure)
            Log("can't save, and will keep trying: {}", failure);
        lastFailure = std::move(failure);
    }

    SaveFolder folder;
    std::string loadedText;
    std::string lastFailure;
    std::optional<Values> waiting;
    std::future<std::string> writing;
    bool behind = false;
};

SettingStore::SettingStore(const std::filesystem::path& folder)
    : disk(std::make_unique<Disk>(folder)), values(disk->Load())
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
