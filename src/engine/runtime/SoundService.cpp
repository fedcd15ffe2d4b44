/*
 * Gives each group a fixed run of voices and plays its sounds only on those. PlaySound hands out a
 * serial id and starts the load; once the sound has arrived, Begin picks a voice, and regular
 * calls of Update then move its fade, mix it and free it when it ends. A voice has the same index
 * here and on the device.
 */
#include "engine/runtime/SoundService.h"

#include "engine/runtime/ResourceService.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <span>

namespace Engine {

void SoundService::AddGroup(std::string name, int voiceCount)
{
    assert(voicesGiven + voiceCount <= AudioDevice::VoiceCount);
    // Runs lie end to end: groups of 8 and then 4 voices start at 0 and 8. Voices point to these
    // entries, which a map never moves.
    groups[std::move(name)] = {.firstVoice = voicesGiven, .voiceCount = voiceCount};
    voicesGiven += voiceCount;
}

SoundGroup* SoundService::FindGroup(std::string_view name)
{
    const auto found = groups.find(name);
    return found == groups.end() ? nullptr : &found->second;
}

int SoundService::PlaySound(const std::string& asset, std::string_view group, int assetPriority, PlaySoundParams params)
{
    const SoundGroup* home = FindGroup(group);
    if (!home)
        throw Error("there is no sound group '{}'", group);
    const int serialId = ++lastSerialId;
    resources.Load<SoundFile>(
        loading[serialId], asset, assetPriority,
        [=, this](const SoundFile& sound) {
            loading.erase(serialId);
            Begin(serialId, sound, *home, params);
        },
        [this, serialId](const std::string& reason) {
            loading.erase(serialId);
            ResourceService::LogFailure(reason);
        });
    return serialId;
}

void SoundService::Begin(int serialId, const SoundFile& sound, const SoundGroup& group, const PlaySoundParams& params)
{
    // The least tuple gives way: a free voice, else the lowest priority, else the oldest sound. Of
    // (priority, id) pairs (1, 7), (0, 9) and (0, 5), that is sound 5.
    const auto claim = [](const Voice& v) { return std::tuple(v.serialId != 0, v.params.priority, v.serialId); };
    Voice& voice = *std::ranges::min_element(std::span(voices).subspan(group.firstVoice, group.voiceCount), {}, claim);
    if (voice.serialId != 0 && voice.params.priority > params.priority)
        return;

    const bool fades = params.fadeInSeconds > 0;
    voice = {serialId, &group, params, fades ? 0.f : 1.f, fades ? 1 / params.fadeInSeconds : 0};
    const auto index = static_cast<int>(&voice - voices.data());
    Mix(index);
    device.Play(index, sound, params.loop);
}

void SoundService::StopSound(int serialId, float fadeOutSeconds)
{
    loading.erase(serialId);
    for (int i = 0; i < voicesGiven; ++i) {
        if (voices[i].serialId != serialId)
            continue;
        // The rate is that of a full fade, so a sound at 0.5 is gone in half the time. Update
        // frees the voice.
        if (fadeOutSeconds > 0)
            voices[i].fadePerSecond = -1 / fadeOutSeconds;
        else
            Free(i);
    }
}

void SoundService::StopAllSounds()
{
    loading.clear();
    for (int i = 0; i < voicesGiven; ++i)
        Free(i);
}

void SoundService::Update(float elapseSeconds)
{
    for (int i = 0; i < voicesGiven; ++i) {
        Voice& voice = voices[i];
        if (voice.serialId == 0)
            continue;
        voice.fade = std::min(voice.fade + voice.fadePerSecond * elapseSeconds, 1.f);
        // The test is strict because a fade-in starts at exactly 0.
        if (voice.fade < 0 || !(voice.params.loop || device.IsPlaying(i)))
            Free(i);
        else
            Mix(i);
    }
}

void SoundService::Mix(int index) const
{
    const Voice& voice = voices[index];
    float side = 0;
    // Screen x is 0 at the camera's centre, so side runs from -1 to 1 between the edges; without a
    // source or camera the sound stays in the middle.
    if (const Camera* camera = voice.params.source ? The<Stage>().MainCamera() : nullptr)
        side = camera->WorldToScreenPoint(voice.params.source->WorldPosition()).x / The<Stage>().Screen().max.x;
    device.Mix(index, voice.group->mute ? 0 : voice.group->volume * voice.params.volume * voice.fade,
               std::clamp(side, -1.f, 1.f) * voice.params.spatialBlend);
}

void SoundService::Free(int index)
{
    voices[index] = {};
    device.Stop(index);
}

} // namespace Engine
