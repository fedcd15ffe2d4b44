#include "forms/system/SaveWatch.h"

#include "data/AssetRows.h"
#include "data/GameSetting.h"
#include "data/SavedRecords.h"
#include "engine/core/Clock.h"
#include "engine/runtime/FormService.h"
#include "engine/runtime/SettingStore.h"
#include "forms/system/SaveNoticeForm.h"
#include "forms/system/SaveQuitForm.h"
#include "framework/Shorthands.h"
#include "framework/assets/AssetUtility.h"
#include "framework/ui/UIExtension.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace Lumbrook {
namespace {

constexpr float LookSeconds = 0.25f;

/// A moment's own time, said against today by the game's clock, unless the date must be told.
std::string WhenSaved(Engine::LocalTime saved, bool withDate = false)
{
    const Engine::DateTime when = Engine::DateTime::FromSeconds(saved);
    const Engine::DateTime today = Engine::DateTime::FromSeconds(Game::Clock().LocalSeconds());
    if (!withDate && when.year == today.year && when.month == today.month && when.day == today.day)
        return Localize("Save time today", when.hour, when.minute);
    return Localize("Save time", when.hour, when.minute, when.year, when.month, when.day);
}

/// More parts than this would take the banner's words past what fits and reads: of a longer list, all but the first
/// few are "some other parts".
constexpr size_t MostParts = 3;

/// The player's words for the parts of the game that these saved keys hold, in the order in which the game loads
/// them: "your story tasks, your board and your bag".
std::string PartsOfTheSave(const std::vector<std::string>& keys)
{
    std::vector<std::string> order;
    ForEachSavedKey([&](const RecordFacts& facts) { order.emplace_back(facts.part); });
    const auto rank = [&](const std::string& part) { return std::ranges::find(order, part) - order.begin(); };

    std::vector<std::string> parts;
    for (const std::string& key : keys) {
        std::string name(PartOfTheSave(key));
        if (!Game::Localization().Find(name))
            name = "Save part.Other";
        if (std::ranges::find(parts, name) == parts.end())
            parts.push_back(std::move(name));
    }
    std::ranges::stable_sort(parts, {}, rank); // "some other details" last
    // Of a list cut short, the settings are named too, as their loss shows at once: the language, the sound.
    const bool settingsFolded = parts.size() > MostParts
        && std::ranges::find(parts.begin() + (MostParts - 1), parts.end(), "Save part.Setting") != parts.end();
    std::vector<std::string> said;
    for (const std::string& part : parts)
        said.push_back(Localize(part));
    if (said.size() > MostParts) {
        said.resize(MostParts - 1);
        if (settingsFolded)
            said.push_back(Localize("Save part.Setting"));
        said.push_back(Localize("Save parts.Others"));
    }
    std::string list;
    for (size_t i = 0; i < said.size(); ++i)
        list = i == 0 ? said[i] : Localize(i + 1 == said.size() ? "Save parts.Two" : "Save parts.More", list, said[i]);
    return list;
}

/// What became of the files that couldn't be used, where it is worth the words: the copies that the folder holds.
std::string Kept()
{
    switch (Game::Setting().KeptAside()) {
    case 0: return "";
    case 1: return Localize("Save kept.One");
    default: return Localize("Save kept.More");
    }
}

/// The sentences, each with its own end, as the language puts them side by side.
std::string Sentences(std::string first, const std::string& next)
{
    return next.empty() ? first : Localize("Save sentences", first, next);
}

/// The curtain of a start or of a change of scene. The name of its form is made once, so that a look at rest, four
/// times a second, costs nothing.
bool CurtainUp()
{
    static const std::string curtain =
        AssetUtility::GetUIFormAsset(Table<DRUIForm>()[static_cast<int>(UIFormId::LoadForm)].AssetName);
    return Game::UI().IsOpenOrLoading(curtain);
}

const char* Reason(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT: return "Save failing.Full";
    case EFBIG: return "Save failing.TooLarge"; // past a limit of the file's size, whatever room the disk has
    case EACCES:
    case EPERM:
    case EROFS: return "Save failing.Denied";
    case ENOENT:
    case ENOTDIR: return "Save failing.Gone";
    default: return "Save failing.Other";
    }
}

} // namespace

SaveWatch::SaveWatch()
{
    Repeat(LookSeconds, [this] { Look(); });
}

// Waits for the texts and for the curtain of the start to lift, so that nothing is said unseen.
void SaveWatch::Look()
{
    if (Game::UI().Find<SaveQuitForm>() && !Game::Setting().SaveFailure())
        quitChosen = true; // nothing is lost now, and the window was closed
    if (!GameSetting::Loaded() || !Game::Localization().Find("Save failing") || CurtainUp())
        return;

    const std::optional<int> code = Game::Setting().SaveFailure();
    if (const std::string_view now = code ? Reason(*code) : ""; now != cause) {
        cause = now; // a new cause, or saving works again
        wanted = cause.empty() ? "" : Localize("Save failing", Localize(cause));
        newsLeft = 0;
        tucked = false;
    } else if (!newsTold && cause.empty()) {
        newsTold = true;
        if (const auto news = LoadNews()) {
            wanted = *news;
            newsLeft = NewsSeconds;
        }
    } else if (newsLeft > 0 && (newsLeft -= LookSeconds) <= 0) {
        wanted.clear();
    }
    ShowWanted();
}

// Each says only what happened: it calls a file missing or damaged as it was, names the parts that came back or start
// afresh, a backup or an older copy only where one gave something, and the files kept aside only where there are any.
// The banner reads well up to three lines on the smallest screen, so the copies kept aside are told only where the
// moment itself was lost, unread or taken from far back, and not beside lists of parts.
std::optional<std::string> SaveWatch::LoadNews() const
{
    using enum Engine::SaveOutcome;
    using Kind = Engine::SaveCandidate::Kind;
    const auto& loaded = Game::Setting().Loaded();
    const bool dated = loaded.time.has_value();
    const std::string when = dated ? WhenSaved(*loaded.time, loaded.dated) : "";
    const auto missing = [&](Engine::SaveFile file) { return loaded.kinds[file] == Kind::Absent; };
    const auto has = [](const std::vector<std::string>& keys, std::string_view key) {
        return std::ranges::find(keys, key) != keys.end();
    };
    // Without the story and the level, a mix whose opening plays again is a new game, however many small parts it
    // kept: it starts at level 1 with no gold. With the first steps kept, the game goes on from the board as it was,
    // and the notice names what starts afresh, the story and the level first.
    const bool gameLost = loaded.outcome == Fresh
        || (loaded.outcome == Mixed && has(loaded.lost, GameSetting::TaskDataKey)
            && has(loaded.lost, GameSetting::UserDataKey)
            && GameSetting::CurGuideData().GuideStep < NoviceGuideStep::TempEnd);
    if (gameLost)
        return Sentences(Localize(missing(Engine::TheFile) ? "Save lost.Missing" : "Save lost"), Kept());

    // Whether no older file than the backup gave what came back.
    const bool onlyTheBackup = loaded.from != Engine::TheEarlier;
    const std::string unread = Sentences(Localize("Save partly unread"), Kept());
    switch (loaded.outcome) {
    case New:
    case AsSaved:
    case Fresh: return std::nullopt;
    case Rebuilt:
        // Cut short only inside a later build's value: all of this build's game was kept.
        if (loaded.borrowed.empty() || !dated)
            return unread;
        return Localize(onlyTheBackup ? "Save partly restored" : "Save partly restored.Older",
                        PartsOfTheSave(loaded.borrowed), when);
    case FromBackup:
        if (!dated)
            return unread;
        return Localize(missing(Engine::TheFile) ? "Save restored.Missing" : "Save restored", when);
    case FromEarlier: {
        if (!dated)
            return unread;
        const char* both = !missing(Engine::TheFile)
            ? (!missing(Engine::TheBackup) ? "Save both.Damaged" : "Save both.BackupMissing")
            : !missing(Engine::TheBackup) ? "Save both.FileMissing"
                                          : "Save both.Missing";
        return Sentences(Localize("Save restored.Earlier", Localize(both), when), Kept());
    }
    case Mixed: {
        if (!dated && (loaded.lost.empty() || missing(Engine::TheFile)))
            return unread; // what came back can't be dated
        const std::string lost = PartsOfTheSave(loaded.lost);
        if (missing(Engine::TheFile)) {
            // Everything came from the older files but what starts afresh.
            if (loaded.lost.empty())
                return Localize(onlyTheBackup ? "Save restored.Missing" : "Save restored.MissingOlder", when);
            return Localize(onlyTheBackup ? "Save missing partly lost" : "Save missing partly lost.Older", when, lost);
        }
        const std::string from = PartsOfTheSave(loaded.borrowed);
        const bool restored = !loaded.borrowed.empty() && dated;
        std::string news = !restored               ? Localize("Save partly lost", lost)
            : loaded.lost.empty() && onlyTheBackup ? Localize("Save partly restored", from, when)
            : loaded.lost.empty()                  ? Localize("Save partly restored.Older", from, when)
            : onlyTheBackup                        ? Localize("Save partly restored and lost", from, when, lost)
                                                   : Localize("Save partly restored and lost.Older", from, when, lost);
        // What came back older than the wallet has had its claims counted as made, and the player is told so.
        std::vector<std::string> settled;
        std::ranges::copy_if(loaded.older, std::back_inserter(settled),
                             [&](const std::string& key) { return !has(loaded.lost, key); });
        if (!settled.empty()) {
            const std::string paid = PartsOfTheSave(settled);
            news = Sentences(news, paid == from ? Localize("Save settled.Same") : Localize("Save settled", paid));
        }
        return news;
    }
    }
    return std::nullopt;
}

bool SaveWatch::MayClose()
{
    if (!Game::Setting().SaveFailure() || !GameSetting::Loaded() || !Game::Localization().Find("Save quit"))
        return true;
    if (UIExtension::IsOpenOrLoading(UIFormId::SaveQuitForm))
        return false; // asked already
    const std::optional<Engine::LocalTime> written = Game::Setting().LastWritten();
    const std::string question = written ? Localize("Save quit", WhenSaved(*written)) : Localize("Save quit.Unsaved");
    return !UIExtension::OpenUIForm(UIFormId::SaveQuitForm, question).has_value();
}

void SaveWatch::ShowWanted()
{
    SaveNoticeForm* banner = Game::UI().Find<SaveNoticeForm>();
    tucked = tucked || (banner && shown && banner->TuckedAway());
    if (wanted.empty() || tucked) {
        if (banner && std::exchange(shown, false))
            banner->Close(false); // it fades, so once
    } else if (banner && shown) {
        if (banner->Text() != wanted)
            banner->Say(wanted);
    } else if (!UIExtension::IsOpenOrLoading(UIFormId::SaveNoticeForm)) {
        shown = UIExtension::OpenUIForm(UIFormId::SaveNoticeForm, wanted).has_value();
    }
}

} // namespace Lumbrook
