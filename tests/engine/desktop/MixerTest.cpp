#include "engine/core/Files.h"
#include "engine/desktop/Desktop.h"
#include "support/Faults.h"
#include "support/RealWindow.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Engine {
namespace {

/// A twentieth of a second of quiet, as 16-bit stereo at 44100 Hz.
std::string Blip()
{
    constexpr uint32_t Bytes = 44100 / 20 * 4;
    const auto number = [](uint32_t value, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i) & 0xFFU);
        return bytes;
    };
    return "RIFF" + number(36 + Bytes, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(2, 2) + number(44100, 4)
        + number(44100 * 4, 4) + number(4, 2) + number(16, 2) + "data" + number(Bytes, 4) + std::string(Bytes, '\0');
}

TEST(MixerTest, AVoicePlaysFromTheMomentItIsAskedForEvenWhileItsTuneDecodes)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<AudioDevice> audio = Desktop::OpenAudio();
    const std::filesystem::path valley = Desktop::ExecutableFolder() / "Assets/GameMain/Music/Valley.mp3";
    const SoundFile tune(valley, ReadFile(valley));

    audio->Play(0, tune, true);
    audio->Play(1, tune, true);
    audio->Stop(1);
    audio->Play(2, SoundFile("blip.wav", Blip()), false);
    std::string complaint = LogOf([&] {
        audio->Play(3, SoundFile("noise.wav", "RIFF and then nothing"), false);
        EXPECT_TRUE(audio->IsPlaying(0));
        EXPECT_TRUE(Lumbrook::Eventually([&] { return !audio->IsPlaying(2) && !audio->IsPlaying(3); }))
            << "a short sound ends, and one that can't be decoded doesn't start";
    });
    EXPECT_THAT(complaint, testing::HasSubstr("could not load noise.wav"));

    // Time enough to decode the tune.
    for (int look = 0; look < 20; ++look) {
        Lumbrook::SleepFor(0.1);
        ASSERT_TRUE(audio->IsPlaying(0)) << "a loop goes on";
        ASSERT_FALSE(audio->IsPlaying(1)) << "a voice stopped while its tune decoded never starts";
    }
}

} // namespace
} // namespace Engine
