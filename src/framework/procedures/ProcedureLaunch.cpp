/*
 * Lets a short delay pass, then applies the saved settings within one frame and hands over to the
 * preload. The language and its resource variant are set before the preload starts, since its
 * dictionary reader goes by the language.
 */
#include "framework/procedures/ProcedureLaunch.h"

#include "data/SavedRecords.h"
#include "engine/runtime/Localization.h"
#include "engine/runtime/ResourceService.h"
#include "engine/runtime/SettingStore.h"
#include "engine/scene/Stage.h"
#include "framework/assets/BuildDataComponent.h"
#include "framework/assets/SoundExtension.h"
#include "framework/procedures/ProcedurePreload.h"

namespace Lumbrook {
namespace {

constexpr float LaunchDelay = 0.1f;

void InitLanguage()
{
    Language& language = Game::Localization().language;
    // A missing or unknown saved name leaves the language that was already there. Whatever isn't
    // simplified Chinese then becomes English, and the outcome is saved.
    language = ParseLanguage(Game::Setting().GetString(LanguageSettingKey)).value_or(language);
    if (language != Language::ChineseSimplified)
        language = Language::English;
    Game::Setting().SetString(LanguageSettingKey, std::string(NameOf(language)));
    Game::Setting().Save();
    Game::Resource().currentVariant = language == Language::English ? "en-us" : "zh-cn";
}

void InitQuality()
{
    // With nothing saved the level is Ultra, 5, which reaches High, 3, and gives fine textures.
    // Medium, 2, doesn't.
    const int level = Game::Setting().GetInt(QualitySettingKey, static_cast<int>(QualityLevelType::Ultra));
    The<Stage>().fineTextures = level >= static_cast<int>(QualityLevelType::High);
}

} // namespace

void ProcedureLaunch::OnUpdate(float elapseSeconds)
{
    // With frames of 0.05 seconds the second only equals the delay, so the third goes on.
    if ((time += elapseSeconds) <= LaunchDelay)
        return;
    InitLanguage();
    InitQuality();
    SoundExtension::ApplySettings();
    Game::BuildData().InitDefaultDictionary();
    Game::Procedure().ChangeState<ProcedurePreload>();
}

} // namespace Lumbrook
