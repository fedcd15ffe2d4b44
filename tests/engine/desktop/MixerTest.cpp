#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/desktop/Desktop.h"
#include "support/Faults.h"
#include "support/RealWindow.h"
#include "support/ScratchFolder.h"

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
    const ScratchFolder folder;
    folder.Write("blip.wav", Blip());
    const std::string tune = Desktop::ExecutableFolder() / "Assets/GameMain/Music/Valley.mp3";

    audio->Play(0, tune, true);
    audio->Play(1, tune, true);
    audio->Stop(1);
    audio->Play(2, (folder.path / "blip.wav").string(), false);
    std::string complaint = LogOf([&] {
        audio->Play(3, (folder.path / "missing.wav").string(), false);
        EXPECT_TRUE(audio->IsPlaying(0));
        EXPECT_TRUE(Lumbrook::Eventually([&] { return !audio->IsPlaying(2) && !audio->IsPlaying(3); }))
            << "a short sound ends, and one that can't be read doesn't start";
    });
    EXPECT_THAT(complaint, testing::HasSubstr("could not load " + (folder.path / "missing.wav").string()));

    // Time enough to decode the tune.
    for (int look = 0; look < 20; ++look) {
        Lumbrook::SleepFor(0.1);
        ASSERT_TRUE(audio->IsPlaying(0)) << "a loop goes on";
        ASSERT_FALSE(audio->IsPlaying(1)) << "a voice stopped while its tune decoded never starts";
    }
}

TEST(MixerTest, ATuneDecodesWithoutHoldingUpTheMixer)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<AudioDevice> audio = Desktop::OpenAudio();
    const ScratchFolder folder;
    folder.Write("blip.wav", Blip());
    // Four times over, a tune takes a good part of a second to decode.
    const std::string tune = ReadFile(Desktop::ExecutableFolder() / "Assets/GameMain/Music/Valley.mp3");
    folder.Write("long.mp3", tune + tune + tune + tune);

    audio->Play(0, (folder.path / "long.mp3").string(), true);
    audio->Play(1, (folder.path / "blip.wav").string(), false);
    // The blip is decoded long before the tune, and the call that starts it would wait for a mixer that the decoding
    // holds.
    const SystemClock clock;
    double longest = 0;
    for (bool playing = true; playing; Lumbrook::SleepFor(0.001)) {
        const double start = clock.RealSeconds();
        playing = audio->IsPlaying(1);
        longest = std::max(longest, clock.RealSeconds() - start);
    }
    EXPECT_LT(longest, 0.1);
}

} // namespace
} // namespace Engine
