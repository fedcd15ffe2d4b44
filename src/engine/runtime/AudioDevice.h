// Something that can sound a few files at once.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

/// A sound's file, as its bytes once they have proved to be those that were built. A device may go on decoding them
/// after the game that read them has gone.
struct SoundFile {
    SoundFile(const std::filesystem::path& file, std::string bytes)
        : file(file.string()), bytes(std::make_shared<const std::string>(std::move(bytes)))
    {
    }
    std::string file;
    std::shared_ptr<const std::string> bytes;
};

/// This base is the device of a machine without sound: it takes everything, and all but loops end at once.
class AudioDevice {
public:
    static constexpr int VoiceCount = 24;

    virtual ~AudioDevice() = default;

    /// Replaces whatever the voice was playing.
    virtual void Play(int /*voice*/, const SoundFile& /*sound*/, bool /*loop*/) { }
    /// `pan` runs from -1 on the left to 1 on the right.
    virtual void Mix(int /*voice*/, float /*volume*/, float /*pan*/) { }
    virtual void Stop(int /*voice*/) { }
    virtual bool IsPlaying(int /*voice*/) const { return false; }
};

} // namespace Engine
