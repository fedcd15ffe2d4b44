// Something that can sound a few files at once.
#pragma once

#include <string>

namespace Engine {

/// This base is the device of a machine without sound: it takes everything, and all but loops end at once.
class AudioDevice {
public:
    static constexpr int VoiceCount = 24;

    virtual ~AudioDevice() = default;

    /// Replaces whatever the voice was playing.
    virtual void Play(int /*voice*/, const std::string& /*file*/, bool /*loop*/) { }
    /// `pan` runs from -1 on the left to 1 on the right.
    virtual void Mix(int /*voice*/, float /*volume*/, float /*pan*/) { }
    virtual void Stop(int /*voice*/) { }
    virtual bool IsPlaying(int /*voice*/) const { return false; }
};

} // namespace Engine
