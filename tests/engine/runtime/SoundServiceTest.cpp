/*
 * Drives the sound service against a device that records calls instead of sounding them, so a test
 * can ask which file a voice plays and how loud. Sounds are requested through the fixture, which
 * also updates the resource service so that the loaded file can start. Time then moves in steps of
 * a sixtieth of a second, and the result is read back by file name. Both groups are limited to two
 * sounds, and the music group plays at half volume.
 */
#include "engine/runtime/SoundService.h"

#include "engine/runtime/ResourceService.h"
#include "support/BuiltFiles.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

/// Keeps what each voice plays and how loud, instead of sounding it.
struct Speaker final : AudioDevice {
    void Play(int voice, const SoundFile& sound, bool) override
    {
        // The stem drops folder and extension, so a test can look a sound up as "Valley".
        playing[voice] = std::filesystem::path(sound.file).stem();
    }
    void Mix(int voice, float level, float) override { volume[voice] = level; }
    // The last level stays behind in the volume map. Loudness looks there only for voices that are
    // still playing, so a stale level is never reported.
    void Stop(int voice) override { playing.erase(voice); }
    bool IsPlaying(int voice) const override { return playing.contains(voice); }

    std::map<int, std::string> playing;
    std::map<int, float> volume;
};

struct SoundServiceTest : testing::Test {
    SoundServiceTest()
    {
        for (const char* name : {"Valley", "Board", "Pop", "Ding", "Whoosh"})
            WriteBuilt(folder.path / "Game", std::string(name) + ".wav", "RIFF");
        sounds.AddGroup("Music", 2);
        sounds.AddGroup("Sound", 2);
        sounds.FindGroup("Music")->volume = 0.5f;
    }

    int Play(const std::string& name, const char* group, PlaySoundParams params = {})
    {
        const int id = sounds.PlaySound("Assets/Game/" + name + ".wav", group, 0, params);
        resources.Update();
        return id;
    }

    void Run(float seconds)
    {
        // Rounding keeps a product just under a whole number from losing a frame: 1.5 seconds make
        // 90 updates.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame)
            sounds.Update(1.f / 60);
    }

    /// How loud the sound of that name is, or nothing when no voice plays it.
    std::optional<float> Loudness(const std::string& name) const
    {
        for (const auto& [voice, file] : speaker.playing)
            if (file == name)
                return speaker.volume.at(voice);
        return std::nullopt;
    }

    // The order matters: the resource service is built from the folder's path and the sound
    // service from the speaker and the resources, so each must be declared after what it uses.
    ScratchFolder folder;
    Speaker speaker;
    ResourceService resources{folder.path, "Assets/Game"};
    SoundService sounds{speaker, resources};
};

TEST_F(SoundServiceTest, OneTuneFadesOutWhileTheNextFadesIn)
{
    const int valley = Play("Valley", "Music", {.loop = true, .fadeInSeconds = 1});
    EXPECT_THAT(Loudness("Valley"), testing::Optional(0.f));
    Run(1.5f);
    EXPECT_THAT(Loudness("Valley"), testing::Optional(testing::FloatNear(0.5f, 1e-4f))) << "the group's volume";

    sounds.StopSound(valley, 1);
    Play("Board", "Music", {.loop = true, .fadeInSeconds = 1});
    // Half way through both one-second fades, each tune is at 0.5 * 0.5 = 0.25. The tolerance of
    // 0.02 leaves room for a frame or two, as one frame changes the level by about 0.008.
    Run(0.5f);
    EXPECT_THAT(Loudness("Valley"), testing::Optional(testing::FloatNear(0.25f, 0.02f)));
    EXPECT_THAT(Loudness("Board"), testing::Optional(testing::FloatNear(0.25f, 0.02f)));
    Run(0.6f);
    EXPECT_EQ(Loudness("Valley"), std::nullopt);
    EXPECT_THAT(Loudness("Board"), testing::Optional(testing::FloatNear(0.5f, 1e-4f)));

    sounds.FindGroup("Music")->mute = true;
    Run(0.1f);
    EXPECT_THAT(Loudness("Board"), testing::Optional(0.f)) << "a muted group keeps its place in the tune";
    sounds.FindGroup("Music")->mute = false;
    Run(0.1f);
    EXPECT_THAT(Loudness("Board"), testing::Optional(testing::FloatNear(0.5f, 1e-4f)));
}

TEST_F(SoundServiceTest, AFullGroupGivesWayOnlyToSoundsOfNoLowerPriority)
{
    Play("Pop", "Sound", {.priority = 5, .loop = true});
    Play("Ding", "Sound", {.priority = 5, .loop = true});
    // Both places are taken by sounds of priority 5, so one of priority 1 is turned away, while an
    // equal priority is enough to push out the older of the two.
    Play("Whoosh", "Sound", {.priority = 1});
    EXPECT_EQ(Loudness("Whoosh"), std::nullopt);

    Play("Whoosh", "Sound", {.priority = 5});
    EXPECT_EQ(Loudness("Pop"), std::nullopt) << "the oldest gave way";
    EXPECT_TRUE(Loudness("Ding") && Loudness("Whoosh"));

    EXPECT_THAT(Loudness("Valley"), std::nullopt);
    // This calls the service directly because the fixture's Play updates the resources at once,
    // and the stop has to come before that update.
    const int stopped = sounds.PlaySound("Assets/Game/Valley.wav", "Music", 0, {});
    sounds.StopSound(stopped);
    resources.Update();
    EXPECT_EQ(Loudness("Valley"), std::nullopt) << "a sound stopped while it loads never starts";
}

} // namespace
} // namespace Engine
