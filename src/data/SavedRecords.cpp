#include "data/SavedRecords.h"

#include "data/GameSetting.h"
#include "engine/core/Json.h"

namespace Lumbrook {
namespace {

template <class Record>
bool ReadsAs(const Engine::SavedValue& value)
{
    const auto* text = std::get_if<std::string>(&value);
    return text && Engine::Reads<Record>(*text);
}

Engine::SavedKey KeyOfThe(const RecordFacts& facts)
{
    return {.key = facts.key, .part = facts.part, .wallet = facts.wallet, .pays = facts.settle != nullptr};
}

/// The wallet marks the day each time that it is played on.
std::optional<Engine::LocalTime> PlayedAt(const Engine::SavedValues& values)
{
    const auto user = values.find(KeyOf(&Progress::user));
    const auto* text = user == values.end() ? nullptr : std::get_if<std::string>(&user->second);
    if (!text || !Engine::Reads<UserData>(*text))
        return std::nullopt;
    const int64_t played = Engine::FromJson<UserData>(*text).PlayTime;
    return played > 0 ? std::optional(played) : std::nullopt;
}

Engine::SaveSchema Listed()
{
    std::vector<Engine::SavedKey> keys;
    const Progress progress;
    ForEachRecord(progress, [&]<class Record>(const RecordFacts& facts, const Record&) {
        keys.push_back(KeyOfThe(facts));
        keys.back().reads = &ReadsAs<Record>;
        keys.back().game = true;
    });
    keys.push_back(KeyOfThe(OwedRewards));
    keys.back().reads = &ReadsAs<std::vector<OwedReward>>;
    keys.back().game = true;
    keys.push_back(KeyOfThe(RewardedPurchases));
    keys.back().reads = &ReadsAs<std::vector<std::string>>;
    // A setting of the wrong kind reads as its default, and condemns nothing.
    for (const char* key : SettingKeys)
        keys.push_back(KeyOfThe({key, "Save part.Setting"}));
    Engine::SaveSchema schema(std::move(keys));
    schema.playedAt = &PlayedAt;
    return schema;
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

void SettleWhatCameBackOlder()
{
    // By age, what the record came back with that could pay again counts as had; the receipts can only add to that.
    ForEachSavedKey([&](const RecordFacts& facts) {
        if (facts.settle && GameSetting::Older(facts.key))
            facts.settle();
    });
    UserData& wallet = GameSetting::CurUserData();
    if (GameSetting::WalletKeepsReceipts()) {
        // First what is owed for what the wallet holds, then the story up to what it paid into either.
        SettleOwedByReceipts(wallet.Paid);
        Receipts paid = wallet.Paid;
        paid.Add(OwedReceipts());
        CatchUpStory(paid);
    } else {
        // A wallet without receipts takes what the story has paid, once that is settled.
        wallet.Paid.Add(StoryReceipts());
        GameSetting::SaveUser();
    }
}

} // namespace Lumbrook
