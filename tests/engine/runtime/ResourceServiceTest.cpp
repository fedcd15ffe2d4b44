/*
 * Loads assets from a scratch folder laid out like a built one and checks when they arrive, in
 * what order, and which files are refused. Loads are queued with an owner and a priority, and
 * their callbacks run in the service's update, while a direct get answers at once or throws. Files
 * put there by the build helper are entered in the folder's list with their size and checksum.
 * Writing over them afterwards without the helper is how the tests make a file that no longer
 * matches its entry.
 */
#include "engine/runtime/ResourceService.h"

#include "engine/core/Owner.h"
#include "engine/core/PixelFile.h"
#include "support/BuiltFiles.h"
#include "support/Faults.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ResourceServiceTest : testing::Test {
    template <class Asset = TextAsset>
    void Load(const Owner& owner, const std::string& name, int priority)
    {
        // The name is captured by copy because the callback runs in a later update, when the
        // caller's string may be gone.
        resources.Load<Asset>(
            owner, "Assets/Game/" + name, priority, [this, name](const Asset&) { loaded.push_back(name); },
            [this](const std::string& reason) { failures.push_back(reason); });
    }

    void Build(const std::string& name, std::string_view bytes) const { WriteBuilt(folder.path / "Game", name, bytes); }

    // Must stay above the service, which is built from its path.
    ScratchFolder folder;
    ResourceService resources{folder.path, "Assets/Game"};
    Owner owner;
    std::vector<std::string> loaded;
    std::vector<std::string> failures;
};

TEST_F(ResourceServiceTest, LoadsArriveLaterHighestPriorityFirstAndAFewReadsAFrame)
{
    for (int file = 1; file <= 12; ++file)
        Build(fmt::format("{}.txt", file), std::to_string(file));
    // The last file asked for has the highest priority, so it must overtake the other eleven.
    for (int file = 1; file <= 12; ++file)
        Load(owner, fmt::format("{}.txt", file), file == 12 ? 100 : 0);
    EXPECT_THAT(loaded, ElementsAre()) << "never inside the call";

    resources.Update();
    // Eight reads fill the first update, which leaves files 8 to 11 waiting.
    EXPECT_THAT(loaded, ElementsAre("12.txt", "1.txt", "2.txt", "3.txt", "4.txt", "5.txt", "6.txt", "7.txt"));
    // These seven are in memory now, so the next update delivers the four left over and all of
    // them: 8 + 4 + 7 makes 19.
    for (int file = 1; file <= 7; ++file)
        Load(owner, fmt::format("{}.txt", file), 0);
    resources.Update();
    EXPECT_THAT(loaded, testing::SizeIs(19)) << "what has been read already doesn't count against the frame";
    EXPECT_EQ(loaded.back(), "7.txt");
    EXPECT_EQ(resources.Get<TextAsset>("Assets/Game/7.txt").text, "7");
}

TEST_F(ResourceServiceTest, AFailureNamesTheFileAndAnOwnerThatHasGoneHearsNothing)
{
    Build("here.txt", "here");
    Build("missing.txt", "gone");
    // Gone from the disk but still in the list, so the failure comes from reading and not from the
    // lookup.
    std::filesystem::remove(folder.path / "Game/missing.txt");
    Load(owner, "missing.txt", 0);
    {
        // Dies at the closing brace, before the update that would have delivered its file.
        const Owner gone;
        Load(gone, "here.txt", 0);
    }
    resources.Update();
    EXPECT_THAT(failures, ElementsAre(HasSubstr("missing.txt")));
    EXPECT_THAT(loaded, ElementsAre());
}

/// Three rows of a table, each a length and a body.
constexpr std::string_view Rows = "\x02"
                                  "ab"
                                  "\x03"
                                  "cde"
                                  "\x01"
                                  "f";

TEST_F(ResourceServiceTest, AFileThatIsNotAsItWasBuiltIsRefusedAndNamed)
{
    // The rows take 3 + 4 + 2 = 9 bytes. The cut at 7 and the start at 3 both fall between rows,
    // so what is left still reads as a proper table and only the size gives it away. The changed
    // file keeps its size, so only the checksum can.
    const struct {
        const char* name;
        std::string bytes;
        const char* complaint;
    } cases[] = {
        {"Empty.bytes", "", "Game/Empty.bytes: 0 bytes where 9 were built"},
        {"Cut.bytes", std::string(Rows.substr(0, 7)), "Game/Cut.bytes: 7 bytes where 9 were built"},
        {"Headless.bytes", std::string(Rows.substr(3)), "Game/Headless.bytes: 6 bytes where 9 were built"},
        {"Changed.bytes",
         "\x02"
         "ab"
         "\x03"
         "cdE"
         "\x01"
         "f",
         "Game/Changed.bytes: changed since it was built"},
    };
    for (const auto& damaged : cases) {
        Build(damaged.name, Rows);
        // Replaces the bytes but leaves the entry made by the build, and this order matters:
        // building last would make the damage the expected content.
        folder.Write(fmt::format("Game/{}", damaged.name), damaged.bytes);
        Load(owner, damaged.name, 0);
    }
    Build("Intact.bytes", Rows);
    Load(owner, "Intact.bytes", 0);
    resources.Update();

    // Stops the test on a mismatch, as the loop below indexes the cases by the failures.
    ASSERT_EQ(failures.size(), std::size(cases));
    for (size_t i = 0; i < failures.size(); ++i)
        EXPECT_THAT(failures[i], HasSubstr(cases[i].complaint));
    EXPECT_THAT(loaded, ElementsAre("Intact.bytes"));
}

TEST_F(ResourceServiceTest, OnlyFilesOfTheBuiltFolderAreRead)
{
    folder.Write("secret.txt", "secret");
    // Makes the Sounds folder exist, so that a path climbing out through it would lead to the real
    // file.
    Build("Sounds/pop.wav", "RIFF");
    folder.Write("Game/stray.txt", "stray");
    Load(owner, "../secret.txt", 0);
    Load(owner, "Sounds/../../secret.txt", 0);
    // After the first slash the rest is an absolute path, and std::filesystem lets such a path
    // replace whatever it is appended to.
    Load(owner, "Sounds//etc/hostname", 0);
    Load(owner, "stray.txt", 0);
    resources.Update();
    EXPECT_THAT(failures,
                ElementsAre(HasSubstr("Assets/Game/../secret.txt: the name leads outside"),
                            HasSubstr("Sounds/../../secret.txt: the name leads outside"),
                            HasSubstr("Sounds//etc/hostname: the name leads outside"),
                            HasSubstr("Game/stray.txt: not among the files that were built")));
}

TEST_F(ResourceServiceTest, APictureIsReadOnceAtTheSizeDrawnAndDrawnFromTheBytesThatWereChecked)
{
    // The two pictures differ in size and in content, so the bytes handed back tell which file was
    // read.
    const std::string full = PixelFile::Write({2, 2}, std::vector<uint8_t>(16, 1));
    const std::string single = PixelFile::Write({1, 1}, std::vector<uint8_t>(4, 2));
    for (const bool doubleSize : {false, true}) {
        SCOPED_TRACE(doubleSize ? "double size" : "single size");
        const std::string drawn = doubleSize ? "page.pixels" : "page@1x.pixels";
        const std::string other = doubleSize ? "page@1x.pixels" : "page.pixels";
        Build("Atlas.xml",
              R"(<atlas><page file="page.pixels" size="2 2"><sprite name="dot" rect="0 0 2 2" size="1 1"/>)"
              "</page></atlas>");
        Build("page.pixels", full);
        Build("page@1x.pixels", single);
        Build("Sky.pixels", full);
        Build("Sky@1x.pixels", single);
        // Neither this file nor the two Sky files match their entries any more, so loading the
        // atlas fails if it reads one that it doesn't need.
        folder.Write("Game/" + other, "not drawn, so not read");
        folder.Write("Game/Sky.pixels", "");
        folder.Write("Game/Sky@1x.pixels", "");

        // Hides the fixture's service, so each pass starts with nothing read. The size has to be
        // chosen before the atlas is fetched, since that decides which page is read.
        ResourceService resources{folder.path, "Assets/Game"};
        resources.doubleSize = doubleSize;
        const Texture& page = *resources.Get<Atlas>("Assets/Game/Atlas.xml").Find("dot")->texture;
        folder.Write("Game/" + drawn, "changed after it was read");
        // The file on the disk is already replaced, so the right bytes can only come from memory.
        EXPECT_EQ(page.read(doubleSize), doubleSize ? full : single);

        // Drawn at the other size after all, it is read then, and checked all the same.
        int lastSaves = 0;
        // Runs once for each of the two late reads that fail below.
        resources.beforeLateFailure = [&] { ++lastSaves; };
        EXPECT_THAT(ErrorOf([&] { page.read(!doubleSize); }), HasSubstr("Game/" + other + ": 22 bytes where"));
        // The first read gave the kept bytes away, so this one goes to the disk and meets the 25
        // bytes written there.
        EXPECT_THAT(ErrorOf([&] { page.read(doubleSize); }), HasSubstr("Game/" + drawn + ": 25 bytes where"))
            << "handed over once";
        EXPECT_EQ(lastSaves, 2);

        Build(drawn, doubleSize ? full : single);
        Build("Sky.pixels", full);
        Build("Sky@1x.pixels", single);
        // Two pixels at double size and one at single size both make a sprite of one unit.
        EXPECT_EQ(resources.Get<WholeTexture>("Assets/Game/Sky.pixels").sprite.size, Vec2(1)) << "at either size";
    }
}

TEST_F(ResourceServiceTest, WithoutItsListOfFilesNothingIsRead)
{
    Build("here.txt", "here");
    std::filesystem::remove(folder.path / "Game" / FileList::FileName);
    Load(owner, "here.txt", 0);
    resources.Update();
    EXPECT_THAT(failures, ElementsAre(HasSubstr("Game/Files.txt: missing, so the assets can't be checked")));

    // Two fields where four are needed. The same service reads the list again here, so its earlier
    // absence wasn't remembered as final.
    folder.Write("Game/Files.txt", "here.txt\t4\n");
    EXPECT_THAT(ErrorOf([&] { resources.Get<TextAsset>("Assets/Game/here.txt"); }),
                HasSubstr("Game/Files.txt:1: expected"));
}

} // namespace
} // namespace Engine
