/*
 * Checks the sound builder on short pieces: the length of a tune, the folding of a loop's end onto
 * its start, and a loop's trip through an MP3 and back.
 */
#include "assets/Disk.h"
#include "assets/audio/Command.h"
#include "assets/audio/Midi.h"
#include "assets/audio/Wave.h"
#include "engine/core/Files.h"

#include <gmock/gmock.h>

#include <cstring>

namespace Assets {
namespace {

TEST(AudioBuildTest, ATuneLastsThroughItsRepeatsAndItsLastRest)
{
    // At 120 a minute a beat takes half a second: three beats played twice, then one note and a
    // two-beat rest, make 9 beats, or 4.5 seconds.
    EXPECT_NEAR(MidiSeconds(MidiFromAbc("X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n|:CDE:|Gz2|]\n")), 4.5, 1e-4);
}

TEST(AudioBuildTest, ALoopCarriesItsTailOverItsStart)
{
    // One frame longer than the loop, and that frame is added to the first: 0.25 + 0.25 = 0.5.
    Wave wave{std::vector(Wave::Rate + 1, Engine::Vec2{0.25f})};
    wave.FoldIntoLoop(1);
    ASSERT_EQ(wave.frames.size(), Wave::Rate);
    EXPECT_EQ(wave.frames[0].x, 0.5f);
    EXPECT_EQ(wave.frames[1].x, 0.25f);
}

TEST(AudioBuildTest, ALoopingMp3DecodesToItsExactLengthWithCleanEnds)
{
    // The tone starts on a crest, where an encoder that took the ends for silence would ring most.
    const Wave loop = Wave{}.Through("synth 1 sine 200 0 25 gain -6");
    const ScratchFolder scratch;
    WriteAtomically(scratch / "loop.mp3", loop.ToLoopingMp3());
    // The raw output has no header, so its byte count gives the frame count exactly.
    RunCommand({"lame", "--decode", "-t", scratch / "loop.mp3", scratch / "loop.raw"});

    const std::string bytes = Engine::ReadFile(scratch / "loop.raw");
    std::vector<glm::vec<2, int16_t>> decoded(loop.frames.size());
    ASSERT_EQ(bytes.size(), decoded.size() * sizeof decoded[0]);
    std::memcpy(decoded.data(), bytes.data(), bytes.size());
    for (size_t i = 0; i < decoded.size(); ++i)
        ASSERT_NEAR(decoded[i].x / 32768.0, loop.frames[i].x, 0.005) << "at frame " << i;
}

} // namespace
} // namespace Assets
