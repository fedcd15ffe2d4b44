// Plays music and sounds by their table ids, and keeps each group's mute and volume in the settings.
#pragma once

#include "engine/core/Handle.h"
#include "framework/Enums.h"
#include "framework/Namespaces.h"

#include <optional>
#include <string_view>

namespace Engine {
class Node;
}

namespace Pellfold {

/// The Play functions return the sound's serial id, or none for an id without a row.
class SoundExtension {
public:
    static constexpr auto MusicGroup = "Music";
    static constexpr auto SoundGroup = "Sound";
    static constexpr auto UISoundGroup = "UISound";
    static constexpr float FadeVolumeDuration = 1;

    /// Adds the three groups to the sound service.
    SoundExtension();

    /// The tune that was playing fades out as this one fades in.
    static std::optional<int> PlayMusic(int musicId);
    static void StopMusic();
    static std::optional<int> PlaySound(Lumbrook::SoundID id, Handle<Node> bindingEntity = {});
    static std::optional<int> PlayUISound(Lumbrook::SoundID id);

    static void Mute(std::string_view group, bool mute);
    static void SetVolume(std::string_view group, float volume);
    static bool IsMuted(std::string_view group);
    /// Gives every group what the settings hold for it, and the settings what they lack.
    static void ApplySettings();

private:
    std::optional<int> s_MusicSerialId;
};

} // namespace Pellfold
