#include "forms/system/SaveWatch.h"

#include "data/AssetRows.h"
#include "data/GameSetting.h"
#include "data/SavedRecords.h"
#include "engine/core/Clock.h"
#include "engine/runtime/FormService.h"
#include "engine/runtime/SettingStore.h"
#include "forms/system/SaveNoticeForm.h"
#include "framework/Shorthands.h"
#include "framework/assets/AssetUtility.h"
#include "framework/ui/UIExtension.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace Lumbrook {
namespace {

constexpr float LookSeconds = 0.25f;

/// The file's time in the local calendar, said against today by the game's clock.
std::string WhenSaved(std::time_t saved)
{
    std::tm local{};
    localtime_r(&saved, &local);
    const Engine::DateTime today = Engine::DateTime::FromSeconds(Game::Clock().LocalSeconds());
    const int year = local.tm_year + 1900, month = local.tm_mon + 1;
    if (year == today.year && month == today.month && local.tm_mday == today.day)
        return Localize("Save time today", local.tm_hour, local.tm_min);
    return Localize("Save time", local.tm_hour, local.tm_min, year, month, local.tm_mday);
}

/// The player's words for the parts of the game that these saved keys hold: "your board and your bag".
std::string PartsOfTheSave(const std::vector<std::string>& keys)
{
    std::vector<std::string> parts;
    for (const std::string& key : keys) {
        std::string name(PartOfTheSave(key));
        if (!Game::Localization().Find(name))
            name = "Save part.Other";
        if (std::ranges::find(parts, name) == parts.end())
            parts.push_back(std::move(name));
    }
    std::string said;
    for (size_t i = 0; i < parts.size(); ++i)
        said = i == 0
            ? Localize(parts[i])
            : Localize(i + 1 == parts.size() ? "Save parts.Two" : "Save parts.More", said, Localize(parts[i]));
    return said;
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

// Each says only what happened: it names a backup only where one gave something, and the parts that it names.
std::optional<std::string> SaveWatch::LoadNews() const
{
    using enum Engine::SaveOutcome;
    const auto& loaded = Game::Setting().Loaded();
    const bool dated = loaded.backupTime.has_value();
    const std::string when = dated ? WhenSaved(*loaded.backupTime) : "";
    switch (loaded.outcome) {
    case New:
    case AsSaved: return std::nullopt;
    case Rebuilt: return dated ? Localize("Save partly restored", when) : Localize("Save partly unread");
    case FromBackup:
    case FromEarlier:
        if (!dated)
            return Localize("Save partly unread");
        return Localize(loaded.setAside[Engine::TheFile] ? "Save restored" : "Save restored.Missing", when);
    case Fresh:
        return Localize(loaded.setAside[Engine::TheFile] && loaded.setAside[Engine::TheBackup] ? "Save lost"
                                                                                               : "Save lost.One");
    case Mixed: {
        std::string news = !loaded.lost.empty()   ? Localize("Save partly lost", PartsOfTheSave(loaded.lost))
            : !loaded.fromBackup.empty() && dated ? Localize("Save mixed", PartsOfTheSave(loaded.fromBackup), when)
                                                  : Localize("Save partly unread");
        // What came back older than the wallet has had its claims counted as made, and the player is told so.
        std::vector<std::string> settled;
        std::ranges::copy_if(loaded.older, std::back_inserter(settled),
                             [&](const std::string& key) { return std::ranges::count(loaded.lost, key) == 0; });
        if (!settled.empty())
            news = Localize("Save sentences", news, Localize("Save settled", PartsOfTheSave(settled)));
        return news;
    }
    }
    return std::nullopt;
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
