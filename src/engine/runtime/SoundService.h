// Plays sounds in groups, each with its own voices, mute and volume, and fades them in and out.
#pragma once

#include "engine/runtime/AudioDevice.h"
#include "engine/scene/Node.h"

#include <array>
#include <map>

namespace Engine {

class ResourceService;

struct SoundGroup {
    bool mute = false;
    float volume = 1;
    int firstVoice = 0;
    int voiceCount = 0;
};

struct PlaySoundParams {
    int priority = 0; ///< with every voice busy, a sound replaces the oldest of those that are no higher
    bool loop = false;
    float volume = 1;
    float fadeInSeconds = 0;
    float spatialBlend = 0; ///< how far it is panned to where `source` is on the screen
    Handle<Node> source;
};

class SoundService {
public:
    SoundService(AudioDevice& device, ResourceService& resources) : device(device), resources(resources) { }
    SoundService(const SoundService&) = delete;
    ~SoundService() { StopAllSounds(); }

    void AddGroup(std::string name, int voiceCount);
    SoundGroup* FindGroup(std::string_view name);

    /// Returns the sound's serial id. It starts once it has loaded.
    int PlaySound(const std::string& asset, std::string_view group, int assetPriority, PlaySoundParams params);
    void StopSound(int serialId, float fadeOutSeconds = 0);
    /// Those still loading too.
    void StopAllSounds();

    void Update(float elapseSeconds);

private:
    struct Voice {
        int serialId = 0; ///< 0 while it is free
        const SoundGroup* group = nullptr;
        PlaySoundParams params;
        float fade = 1;
        float fadePerSecond = 0;
    };

    void Begin(int serialId, const SoundFile& sound, const SoundGroup& group, const PlaySoundParams& params);
    void Mix(int index) const;
    void Free(int index);

    AudioDevice& device;
    ResourceService& resources;
    std::map<std::string, SoundGroup, std::less<>> groups;
    std::array<Voice, AudioDevice::VoiceCount> voices;
    std::map<int, Lifetime> loading;
    int voicesGiven = 0;
    int lastSerialId = 0;
};

} // namespace Engine
