// What a save is: every key that the game writes, each once, with what the player calls it, whether rewards land in
// it, and what it counts as had when it comes back older than where they landed.
#pragma once

#include "data/Records.h"
#include "engine/runtime/SaveMoment.h"

#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Lumbrook {

// The settles: what a record that marks rewards as had counts as had, when the start took it older than a wallet that
// may hold them already. Each keeps to its own record, and costs at most what was still to be had. They are kept
// beside the managers of their records, and run once, when every manager has started.
void SettleOlderStory();
void SettleOlderShop();
void SettleOlderBranch();
void SettleOlderActivity();
void SettleOlderDaily();
void SettleOlderOwed();

// Where the wallet keeps its receipts, they say what the story and the owed list have paid, whatever file gave each:
// what is owed for what the wallet holds already counts as paid, and the story catches up with what the wallet holds
// or is owed. In play they agree, and nothing changes.
void SettleOwedByReceipts(const Receipts& paid);
Receipts OwedReceipts();
void CatchUpStory(const Receipts& paid);
/// What the story has paid: the receipts of a wallet that has none yet.
Receipts StoryReceipts();

/// What the save says of one key besides its type.
struct RecordFacts {
    const char* key;
    const char* part;    ///< the text key of the player's name for it
    bool wallet = false; ///< rewards land in it
    /// Counts as had what it could give again: a record that has one marks rewards as had, and it alone pays.
    void (*settle)() = nullptr;
};

/// One record of the progress, and where it lives.
template <class Record>
struct RecordEntry {
    Record Progress::*member;
    RecordFacts facts;
};

template <class Record>
constexpr RecordEntry<Record> Entry(Record Progress::*member, RecordFacts facts)
{
    return {member, facts};
}

/// The records of the progress, in the order in which they are loaded.
inline constexpr std::tuple TheRecords{
    Entry(&Progress::guide, {"GuideData", "Save part.GuideData"}),
    Entry(&Progress::task, {"TaskData", "Save part.TaskData", false, &SettleOlderStory}),
    Entry(&Progress::user, {"UserData", "Save part.UserData", true}),
    Entry(&Progress::cells, {"CheckerItemData", "Save part.CheckerItemData"}),
    Entry(&Progress::shop, {"ShopData", "Save part.ShopData", false, &SettleOlderShop}),
    Entry(&Progress::role, {"RoleData", "Save part.RoleData"}),
    Entry(&Progress::bar, {"CheckerNeedData", "Save part.CheckerNeedData", true}),
    Entry(&Progress::bag, {"InventoryItemData", "Save part.InventoryItemData"}),
    Entry(&Progress::discovered, {"ShowItemData", "Save part.ShowItemData"}),
    Entry(&Progress::branchCells, {"BranchCheckerItemData", "Save part.Branch"}),
    Entry(&Progress::branchBar, {"BranchCheckerNeedData", "Save part.Branch", true}),
    Entry(&Progress::activityCells, {"ActivityCheckerItemData", "Save part.Activity"}),
    Entry(&Progress::activityBar, {"ActivityCheckerNeedData", "Save part.Activity", true}),
    Entry(&Progress::branch, {"BranchData", "Save part.Branch", false, &SettleOlderBranch}),
    Entry(&Progress::activity, {"ActivityData", "Save part.Activity", false, &SettleOlderActivity}),
    // The treasure keys and infinite energy are rewards too.
    Entry(&Progress::daily, {"SignLotteryData", "Save part.SignLotteryData", true, &SettleOlderDaily}),
    Entry(&Progress::orders, {"GameTaskDataKey", "Save part.GameTaskDataKey"}),
};

/// The key of a record of the progress.
template <class Record>
constexpr const char* KeyOf(Record Progress::*member)
{
    const char* key = nullptr;
    std::apply(
        [&](const auto&... entry) {
            (
                [&] {
                    if constexpr (std::is_same_v<decltype(entry.member), Record Progress::*>)
                        if (entry.member == member)
                            key = entry.facts.key;
                }(),
                ...);
        },
        TheRecords);
    return key;
}

/// Visits each record of the progress with its facts, in the order in which they are loaded.
template <class P, class Visit>
void ForEachRecord(P& progress, Visit&& visit)
{
    std::apply([&](const auto&... entry) { (visit(entry.facts, progress.*entry.member), ...); }, TheRecords);
}

/// The owed rewards, which PendingRewards keeps: they are saved with the records, so that what is owed and what was
/// paid always agree.
inline constexpr RecordFacts OwedRewards{"PendingRewards", "Save part.PendingRewards", true, &SettleOlderOwed};
inline constexpr auto OwedRewardsKey = OwedRewards.key;

/// The purchases that have been rewarded, which the store controller keeps, so that one that the store delivers again
/// is not rewarded again. The wallet keeps a copy, and its word is the one that counts.
inline constexpr RecordFacts RewardedPurchases{"Store.RewardedTransactions", "Save part.Purchases"};
inline constexpr auto RewardedPurchasesKey = RewardedPurchases.key;

inline constexpr auto LanguageSettingKey = "Setting.Language";
/// How fine the pictures are drawn: the game reads it and never writes it, so a player may set it by hand.
inline constexpr auto QualitySettingKey = "Setting.QualityLevel";

/// The settings of a sound group: whether it is muted, and its volume.
struct SoundSettingKeys {
    std::string_view group;
    const char* muted;
    const char* volume;
};
inline constexpr std::array SoundSettings{
    SoundSettingKeys{"Music", "Setting.MusicMuted", "Setting.MusicVolume"},
    SoundSettingKeys{"Sound", "Setting.SoundMuted", "Setting.SoundVolume"},
    SoundSettingKeys{"UISound", "Setting.UISoundMuted", "Setting.UISoundVolume"},
};

/// Every setting that the game reads: the language, the pictures' quality, and each sound group's mute and volume.
/// Each is a plain value: of the wrong kind it reads as its default, and condemns nothing. A later build's setting is a
/// key that this one keeps as it is.
inline constexpr auto SettingKeys = [] {
    std::array<const char*, 2 + 2 * SoundSettings.size()> keys{LanguageSettingKey, QualitySettingKey};
    for (size_t group = 0; group < SoundSettings.size(); ++group) {
        keys[2 + 2 * group] = SoundSettings[group].muted;
        keys[3 + 2 * group] = SoundSettings[group].volume;
    }
    return keys;
}();

/// Visits the facts of every key that the game writes: the records, the owed rewards, the purchases and the settings.
template <class Visit>
void ForEachSavedKey(Visit&& visit)
{
    std::apply([&](const auto&... entry) { (visit(entry.facts), ...); }, TheRecords);
    visit(OwedRewards);
    visit(RewardedPurchases);
    for (const char* key : SettingKeys)
        visit(RecordFacts{key, "Save part.Setting"});
}

/// The whole save: the records, the owed rewards, the purchases and the settings. A key that it doesn't know is kept as
/// it is.
const Engine::SaveSchema& TheSave();

/// The text key of the player's name for what a saved key holds.
std::string_view PartOfTheSave(std::string_view key);

/// Brings the records up to the wallet's receipts, and runs the settle of each key that the start took older than a
/// wallet, which leaves to the receipts what they tell. Every manager must have started.
void SettleWhatCameBackOlder();

} // namespace Lumbrook
