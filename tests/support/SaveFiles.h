// Save files as the game writes them, and as damage, an editor or the build before leaves them.
#pragma once

#include "engine/runtime/SaveMoment.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace Lumbrook::SaveFiles {

inline Engine::SavedValues ValuesOf(const std::string& save)
{
    Engine::SavedValues values;
    const auto json = nlohmann::json::parse(save);
    for (const auto& [key, value] : json.items())
        if (key == Engine::ChecksumsKey)
            continue;
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_number_integer())
            values[key] = value.get<int64_t>();
        else if (value.is_number())
            values[key] = value.get<double>();
        else
            values[key] = std::monostate{};
    return values;
}

/// The save with these records put in, written whole: its checksums agree.
inline std::string Written(const std::string& save, const std::map<std::string, std::string>& records = {})
{
    Engine::SavedValues values = ValuesOf(save);
    for (const auto& [key, text] : records)
        values[key] = text;
    return Engine::SaveText(values);
}

/// A record changed on the disk, as damage would: it still reads as text, but its checksum no longer agrees, and its
/// reader refuses it.
inline std::string Damaged(const std::string& save, const std::string& key)
{
    auto json = nlohmann::json::parse(save);
    json[key] = json[key].get<std::string>() + "!";
    return json.dump();
}

inline std::string Without(const std::string& save, const std::string& key)
{
    auto json = nlohmann::json::parse(save);
    json.erase(key);
    return json.dump();
}

/// The save as the build before checksums wrote it.
inline std::string OfTheBuildBefore(const std::string& save)
{
    return Without(save, std::string(Engine::ChecksumsKey));
}

/// The save as a build before receipts wrote it: the wallet says nothing of what it was paid for, nor the owed rewards.
/// Its checksums agree, as they did.
inline std::string WithoutReceipts(const std::string& save)
{
    std::map<std::string, std::string> records;
    const auto json = nlohmann::json::parse(save);
    if (json.contains("UserData")) {
        auto user = nlohmann::json::parse(json["UserData"].get<std::string>());
        user.erase("Paid");
        records["UserData"] = user.dump();
    }
    if (json.contains("PendingRewards")) {
        auto owed = nlohmann::json::parse(json["PendingRewards"].get<std::string>());
        for (auto& entry : owed)
            entry.erase("For");
        records["PendingRewards"] = owed.dump();
    }
    if (!json.contains(Engine::ChecksumsKey)) {
        auto plain = json;
        for (const auto& [key, text] : records)
            plain[key] = text;
        return plain.dump();
    }
    // Written again as it was, with the file that it followed.
    Engine::SavedValues values = ValuesOf(save);
    for (const auto& [key, text] : records)
        values[key] = text;
    const auto sums = nlohmann::json::parse(json[std::string(Engine::ChecksumsKey)].get<std::string>());
    std::optional<uint64_t> follows;
    if (sums.contains(Engine::FollowsKey))
        follows = std::stoull(sums[std::string(Engine::FollowsKey)].get<std::string>(), nullptr, 16);
    return Engine::SaveText(values, follows);
}

/// The save with its checksum list replaced, as damage to the bookkeeping itself would leave it.
inline std::string WithChecksums(const std::string& save, const nlohmann::json& list)
{
    auto json = nlohmann::json::parse(save);
    json[std::string(Engine::ChecksumsKey)] = list;
    return json.dump();
}

inline nlohmann::json ChecksumsOf(const std::string& save)
{
    return nlohmann::json::parse(nlohmann::json::parse(save)[std::string(Engine::ChecksumsKey)].get<std::string>());
}

/// The save as this build wrote it.
inline std::string AsWritten(const std::string& save)
{
    return save;
}

/// The builds whose files a start may meet, each with how it would have written this build's save, and whether its
/// wallet kept receipts.
struct Build {
    const char* what;
    std::string (*made)(const std::string&);
    bool receipts;
};
inline const Build Builds[] = {
    {"this build", &AsWritten, true},
    {"the build before receipts", &WithoutReceipts, false},
    {"the build before checksums", [](const std::string& save) { return OfTheBuildBefore(WithoutReceipts(save)); },
     false},
};

} // namespace Lumbrook::SaveFiles
