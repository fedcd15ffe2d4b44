#include "forms/system/SaveWatch.h"

#include "data/AssetRows.h"
#include "data/GameSetting.h"
#include "engine/runtime/FormService.h"
#include "engine/runtime/SettingStore.h"
#include "forms/system/SaveNoticeForm.h"
#include "framework/Shorthands.h"
#include "framework/assets/AssetUtility.h"
#include "framework/ui/UIExtension.h"

#include <cerrno>
#include <ctime>

namespace Lumbrook {
namespace {

constexpr float LookSeconds = 0.25f;

std::string WhenSaved(std::time_t saved)
{
    std::tm then{};
    std::tm today{};
    const std::time_t now = std::time(nullptr);
    localtime_r(&saved, &then);
    localtime_r(&now, &today);
    if (then.tm_year == today.tm_year && then.tm_yday == today.tm_yday)
        return Localize("Save time today", then.tm_hour, then.tm_min);
    return Localize("Save time", then.tm_hour, then.tm_min, then.tm_year + 1900, then.tm_mon + 1, then.tm_mday);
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
    case EDQUOT:
    case EFBIG: return "Save failing.Full";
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

std::optional<std::string> SaveWatch::LoadNews() const
{
    using enum Engine::SettingStore::LoadReport::Outcome;
    const auto& loaded = Game::Setting().Loaded();
    const std::string when = loaded.backupTime ? WhenSaved(*loaded.backupTime) : "?";
    if (loaded.outcome == Fresh)
        return Localize("Save lost");
    if (loaded.outcome == FromBackup)
        return Localize("Save restored", when);
    if (!GameSetting::LostRecords().empty())
        return Localize("Save partly lost");
    if (!loaded.fromBackup.empty() || !GameSetting::RestoredRecords().empty())
        return Localize("Save partly restored", when);
    return std::nullopt;
}

void SaveWatch::ShowWanted()
{
    SaveNoticeForm* banner = Game::UI().Find<SaveNoticeForm>();
    if (wanted.empty()) {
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
