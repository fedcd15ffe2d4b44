/*
 * Plays music, game sounds and interface sounds by table id, and keeps each group's mute and
 * volume in step with the saved settings. The constructor adds the three groups, so it must run
 * before ApplySettings can take effect on them. Only the music's serial id is remembered, so that
 * the track can be stopped later; the play functions return nullopt when the table has no such
 * row.
 */
#include "framework/assets/SoundExtension.h"

#include "data/AssetRows.h"
#include "data/SavedRecords.h"
#include "engine/core/Error.h"
#include "engine/runtime/SettingStore.h"
#include "engine/runtime/SoundService.h"
#include "framework/Shorthands.h"
#include "framework/assets/AssetUtility.h"

#include <algorithm>

namespace Pellfold {
namespace {

struct GroupSetup {
    const char* name;
    int voices;
    float defaultVolume;
};

// Two music voices leave room for the old track to fade out while the next one fades in.
constexpr std::array<GroupSetup, 3> Groups{{
    {SoundExtension::MusicGroup, 2, 0.3f},
    {SoundExtension::SoundGroup, 10, 1},
    {SoundExtension::UISoundGroup, 10, 1},
}};

constexpr int MusicPriority = 64;

/// The keys of a group's settings, which the save's table lists.
const Lumbrook::SoundSettingKeys& KeysOf(std::string_view group)
{
    const auto keys = std::ranges::find(Lumbrook::SoundSettings, group, &Lumbrook::SoundSettingKeys::group);
    // The match is by name, so a group added to Groups also needs an entry in the save's table, or
    // ApplySettings throws.
    if (keys == Lumbrook::SoundSettings.end())
        throw Engine::Error("the sound group {} has no settings in the save", group);
    return *keys;
}

} // namespace

SoundExtension::SoundExtension()
{
    for (const GroupSetup& group : Groups)
        Game::Sound().AddGroup(group.name, group.voices);
}

std::optional<int> SoundExtension::PlayMusic(int musicId)
{
    // This comes before the lookup, so an id without a row still ends the current track and leaves
    // silence.
    StopMusic();
    const auto* row = Table<Lumbrook::DRMusic>().Find(musicId);
    if (!row)
        return std::nullopt;
    return The<SoundExtension>().s_MusicSerialId = Game::Sound().PlaySound(
               AssetUtility::GetMusicAsset(row->AssetName), MusicGroup, Constant::AssetPriority::MusicAsset,
               {.priority = MusicPriority, .loop = true, .fadeInSeconds = FadeVolumeDuration});
}

void SoundExtension::StopMusic()
{
    // Clearing the id as it is read makes a second call do nothing.
    if (const auto serialId = std::exchange(The<SoundExtension>().s_MusicSerialId, std::nullopt))
        Game::Sound().StopSound(*serialId, FadeVolumeDuration);
}

std::optional<int> SoundExtension::PlaySound(Lumbrook::SoundID id, Handle<Node> bindingEntity)
{
    const auto* row = Table<Lumbrook::DRSound>().Find(static_cast<int>(id));
    if (!row)
        return std::nullopt;
    return Game::Sound().PlaySound(AssetUtility::GetSoundAsset(row->AssetName), SoundGroup,
                                   Constant::AssetPriority::SoundAsset,
                                   {.priority = row->Priority,
                                    .loop = row->Loop,
                                    .volume = row->Volume,
                                    .spatialBlend = row->SpatialBlend,
                                    .source = std::move(bindingEntity)});
}

std::optional<int> SoundExtension::PlayUISound(Lumbrook::SoundID id)
{
    // Interface ids reuse the numbers of game sounds: UI_Click and Merge_0 are both 1000, and only
    // calling this function instead of PlaySound selects the UISound row.
    const auto* row = Table<Lumbrook::DRUISound>().Find(static_cast<int>(id));
    if (!row)
        return std::nullopt;
    return Game::Sound().PlaySound(AssetUtility::GetUISoundAsset(row->AssetName), UISoundGroup,
                                   Constant::AssetPriority::UISoundAsset,
                                   {.priority = row->Priority, .volume = row->Volume});
}

void SoundExtension::Mute(std::string_view group, bool mute)
{
    if (auto* found = Game::Sound().FindGroup(group)) {
        found->mute = mute;
        Game::Setting().SetBool(KeysOf(group).muted, mute);
        Game::Setting().Save();
    }
}

void SoundExtension::SetVolume(std::string_view group, float volume)
{
    if (auto* found = Game::Sound().FindGroup(group)) {
        found->volume = volume;
        Game::Setting().SetFloat(KeysOf(group).volume, volume);
        Game::Setting().Save();
    }
}

bool SoundExtension::IsMuted(std::string_view group)
{
    const auto* found = Game::Sound().FindGroup(group);
    // An unknown group counts as muted, while Mute and SetVolume ignore one.
    return !found || found->mute;
}

void SoundExtension::ApplySettings()
{
    for (const GroupSetup& group : Groups) {
        // Both calls write back and save what was just read, so a first run stores the default
        // music volume of 0.3, and a later change of that default would not reach this save.
        Mute(group.name, Game::Setting().GetBool(KeysOf(group.name).muted));
        SetVolume(group.name, Game::Setting().GetFloat(KeysOf(group.name).volume, group.defaultVolume));
    }
}

} // namespace Pellfold
