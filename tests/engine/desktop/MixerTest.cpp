#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/desktop/Desktop.h"
#include "support/Faults.h"
#include "support/RealWindow.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>

namespace Engine {
namespace {

/// A wave file of silence, in 16-bit samples.
std::string Quiet(double seconds, int rate, int channels)
{
    const uint32_t length = static_cast<uint32_t>(seconds * rate) * channels * 2;
    const auto number = [](uint32_t value, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i) & 0xFFU);
        return bytes;
    };
    return "RIFF" + number(36 + length, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(channels, 2)
        + number(rate, 4) + number(rate * channels * 2, 4) + number(channels * 2, 2) + number(16, 2) + "data"
        + number(length, 4) + std::string(length, '\0');
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(MixerTest, AVoicePlaysFromTheMomentItIsAskedForEvenWhileItsTuneDecodes)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Five minutes that the mixer must resample, which takes several times as long as the blip plays.
    const SoundFile tune("tune.wav", Quiet(300, 11025, 1));
    // Closing the device waits for what it is decoding.
    const auto tried = std::chrono::steady_clock::now();
    Desktop::OpenAudio()->Play(0, tune, true);
    const double decoding = SecondsSince(tried);

    const std::unique_ptr<AudioDevice> audio = Desktop::OpenAudio();
    const auto asked = std::chrono::steady_clock::now();
    audio->Play(0, tune, true);
    audio->Play(1, tune, true);
    audio->Stop(1);
    audio->Play(2, SoundFile("blip.wav", Quiet(0.05, 44100, 2)), false);
    std::string complaint = LogOf([&] {
        audio->Play(3, SoundFile("noise.wav", "RIFF and then nothing"), false);
        EXPECT_TRUE(audio->IsPlaying(0));
        EXPECT_TRUE(Lumbrook::Eventually([&] { return !audio->IsPlaying(2) && !audio->IsPlaying(3); }))
            << "a short sound ends, and one that can't be decoded doesn't start";
    });
    EXPECT_LT(SecondsSince(asked), decoding / 2) << "the blip waited for the tune, in the game or in the mixer";
    EXPECT_THAT(complaint, testing::HasSubstr("could not load noise.wav"));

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
    // Four times over, a tune takes a good part of a second to decode.
    const std::string tune = ReadFile(Desktop::ExecutableFolder() / "Assets/GameMain/Music/Valley.mp3");
    audio->Play(0, SoundFile("long.mp3", tune + tune + tune + tune), true);
    audio->Play(1, SoundFile("blip.wav", Quiet(0.05, 44100, 2)), false);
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
