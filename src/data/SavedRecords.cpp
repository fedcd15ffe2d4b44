#include "data/SavedRecords.h"

#include "engine/core/Json.h"

namespace Lumbrook {
namespace {

template <class Record>
bool ReadsAs(const Engine::SavedValue& value)
{
    const auto* text = std::get_if<std::string>(&value);
    return text && Engine::Reads<Record>(*text);
}

Engine::SaveSchema Listed()
{
    std::vector<Engine::SavedKey> keys;
    const Progress progress;
    ForEachRecord(progress, [&]<class Record>(const RecordFacts& facts, const Record&) {
        keys.push_back({.key = facts.key,
                        .reads = &ReadsAs<Record>,
                        .part = facts.part,
                        .game = true,
                        .wallet = facts.wallet,
                        .pays = facts.pays});
    });
    keys.push_back({.key = OwedRewardsKey,
                    .reads = &ReadsAs<std::vector<OwedReward>>,
                    .part = "Save part.PendingRewards",
                    .game = true,
                    .wallet = true,
                    .pays = true});
    // A setting of the wrong kind reads as its default, and condemns nothing.
    keys.push_back({.key = SettingPrefix, .family = true, .part = "Save part.Setting"});
    return Engine::SaveSchema(std::move(keys));
}

} // namespace

const Engine::SaveSchema& TheSave()
{
    static const Engine::SaveSchema schema = Listed();
    return schema;
}

std::string_view PartOfTheSave(std::string_view key)
{
    const Engine::SavedKey* known = TheSave().Find(key);
    return known ? std::string_view(known->part) : "Save part.Other";
}

} // namespace Lumbrook
