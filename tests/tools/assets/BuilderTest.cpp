/*
 * Runs the asset builder on small sources in a scratch folder and checks the files that come out.
 * The fixture writes sources under content, Build reads the art and then makes the output under
 * out, and the tests read the results back, mostly with the engine's own readers. Output, file
 * list and cache carry over from one build to the next within a test, and the tests of rebuilding
 * turn on that. The packing test works on an atlas in memory and needs no folder.
 */
#include "assets/Builder.h"

#include "assets/Pipeline.h"
#include "assets/art/Bitmap.h"
#include "assets/art/Packing.h"
#include "engine/core/FileList.h"
#include "engine/core/Files.h"
#include "engine/core/PixelFile.h"

#include <gmock/gmock.h>

#include <atomic>
#include <set>

namespace Assets {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class AssetBuilderTest : public testing::Test {
protected:
    void Write(const Path& source, std::string_view text) { WriteAtomically(scratch / "content" / source, text); }
    Path Output(const Path& name) const { return scratch / "out" / name; }
    std::string Read(const Path& name) const { return Engine::ReadFile(Output(name)); }
    Engine::FileList Record() const
    {
        return Engine::FileList::Parse(Read(Engine::FileList::FileName), Engine::FileList::FileName);
    }

    /// As the game reads it.
    Bitmap ReadPage(const Path& name) const
    {
        const std::string file = Read(name);
        // The size has to come out of the file first, because Read fills a buffer of exactly width
        // × height × 4 bytes, which the page owns.
        Bitmap page(Engine::PixelFile::SizeOf(file, name.string()));
        Engine::PixelFile::Read(
            file, {reinterpret_cast<uint8_t*>(&page.At(0, 0)), static_cast<size_t>(page.Size().x * page.Size().y) * 4},
            name.string());
        return page;
    }

    std::vector<std::string> Build()
    {
        Problems problems;
        // Problems of the drawings and of the build land in one list. The art, being an argument
        // of the call, is read before the build starts.
        BuildAssets({scratch / "content", scratch / "out", scratch / "cache"},
                    Art::Read(scratch / "content/art", problems), problems);
        return problems.Lines();
    }

    ScratchFolder scratch;
};

TEST_F(AssetBuilderTest, DrawsSpritesWithNoDarkFringes)
{
    Write("art/shared.svg", R"svg(<svg><defs>
        <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
        <rect id="left" width="4" height="8" fill="url(#paint)" stroke="none"/></defs></svg>)svg");
    Write("art/ui/more/flags.svg",
          R"svg(<svg><defs><linearGradient id="paint"><stop stop-color="#00f"/></linearGradient></defs>
        <symbol id="flag" width="16" height="8" data-pivot="0.5 0" data-slice="1 2 3 4">
          <use href="#left"/><rect x="12" width="4" height="8" fill="url(#paint)" stroke="none"/></symbol></svg>)svg");
    ASSERT_THAT(Build(), IsEmpty());

    EXPECT_THAT(Read("Sprites/SpriteAtlas/UISpriteAtlas.spriteatlas"),
                HasSubstr(R"(<sprite name="flag" rect="2 2 32 16" size="16 8" pivot="0.5 0" slice="1 2 3 4"/>)"));
    // Two pixels a unit make the 16 × 8 flag 32 × 16, and a border of 2 on each side makes the
    // page 36 × 20.
    const Bitmap page = ReadPage("Sprites/SpriteAtlas/UISpriteAtlas_0.pixels");
    EXPECT_EQ(page.Size(), glm::ivec2(36, 20));
    EXPECT_EQ(page.At(0, 0), (Pixel{255, 0, 0, 255})) << "a shared shape keeps the shared paint, out to the border";
    EXPECT_EQ(page.At(35, 19), (Pixel{0, 0, 255, 255})) << "the sheet's own id comes first";
    // Column 10 less the border of 2 is column 8, the first one past the red shape. It is clear
    // but keeps the red, so that smoothing at the edge mixes in no black.
    EXPECT_EQ(page.At(10, 8), (Pixel{255, 0, 0, 0}));

    const Bitmap half = ReadPage("Sprites/SpriteAtlas/UISpriteAtlas_0@1x.pixels");
    EXPECT_EQ(half.Size(), glm::ivec2(18, 10));
    // The same spot at one pixel a unit: the border is 1, and column 4 is again the first clear
    // one.
    EXPECT_EQ(half.At(5, 4), (Pixel{255, 0, 0, 0}));
}

TEST(AtlasPackingTest, KeepsSpritesApartAndSheetsTogether)
{
    const auto sheetOf = [](const char* name, size_t count, Engine::Vec2 size) {
        return Sheet(count, {.name = name, .size = size});
    };
    // A page takes 4 × 8 of the big ones.
    Atlas atlas{.sheets = {sheetOf("spills", 40, {500, 500}),
                           sheetOf("whole", 26, {500, 500}),
                           sheetOf("odd", 9, {10.5f, 7.5f}),
                           {{.name = "soft", .size = {301, 99}, .density = 1}}}};
    // 40 and 26 big drawings are 66, more than two pages of 32 can hold, so they take three. After
    // the spills the second page has 24 places left, too few to keep the other 26 together, so
    // those need a page of their own. The fourth page is for the drawing with a density of 1.
    const auto pages = Pack(atlas);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(pages.back().size, glm::ivec2(301, 99));

    size_t placed = 0;
    std::map<std::string, std::set<const Page*>> pagesOf;
    for (const Page& page : pages) {
        std::vector<Engine::Rect> taken;
        for (const auto& [drawing, corner] : page.places) {
            const Engine::Rect room{corner - page.border, corner + drawing->Pixels() + page.border};
            // Even corners stay on whole pixels when the page is halved for its @1x copy.
            EXPECT_EQ(corner % 2, glm::ivec2(0));
            // A room that equals its own intersection with the page lies wholly inside it, border
            // included.
            EXPECT_EQ(room.Intersect({{0, 0}, glm::min(page.size, glm::ivec2(Page::MaxWidth, Page::MaxHeight))}), room);
            EXPECT_TRUE(std::ranges::all_of(taken, [&](const auto& other) { return room.Intersect(other).Empty(); }));
            taken.push_back(room);
            pagesOf[drawing->name].insert(&page);
        }
        placed += taken.size();
    }
    EXPECT_EQ(placed, 76);
    EXPECT_EQ(pagesOf["whole"].size(), 1);
}

TEST_F(AssetBuilderTest, WritesTablesAndDictionaries)
{
    Write("tables/Sound.tsv",
          "# Pops.\nId\tAssetName\tPriority\tLoop\tVolume\tSpatialBlend\tMaxDistance\n300\tPop\t-1\ttrue\t1\t0\t0\n");
    // The key's outer spaces have to survive, the backslash and n have to become a line break, and
    // the quotes and markup signs have to come through the XML unchanged.
    Write("text/words.tsv", "Key\tEnglish\tChinese\n Lv. \t\"A\" & <b>\\n{0}\t{0}级\n");
    Write("text/startup.tsv", "Key\tEnglish\tChinese\nName\tBrook\t溪\n");
    ASSERT_THAT(Build(), IsEmpty());

    // The s suffix keeps the whole text, which would otherwise end at its first zero byte.
    EXPECT_EQ(Read("DataTables/Sound.bytes"),
              "\x18\xAC\x02\x03Pop\xFF\xFF\xFF\xFF\x0F\x01\0\0\x80\x3F\0\0\0\0\0\0\0\0"s);
    const auto english = ReadMarkup(Output("Localization/English/Dictionaries/Default.xml")).children.at(0);
    ASSERT_EQ(english.children.size(), 1);
    EXPECT_EQ(english.children[0].Text("Key"), " Lv. ");
    EXPECT_EQ(english.children[0].Text("Value"), "\"A\" & <b>\n{0}");
    // The startup texts share one file, with Chinese as the second dictionary, while the words
    // above go to a file for their language.
    EXPECT_EQ(ReadMarkup(Output("Localization/Startup.xml")).children.at(1).children.at(0).Text("Value"), "溪");
}

TEST_F(AssetBuilderTest, ListsWhatEachFileItMadeMustBe)
{
    Write("tables/Entity.tsv", "Id\tAssetName\n1\tBox\n2\tElf\n");
    Write("text/words.tsv", "Key\tEnglish\tChinese\nName\tBrook\t溪\n");
    ASSERT_THAT(Build(), IsEmpty());

    const Engine::FileList record = Record();
    Engine::FileList onDisk;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch / "out"))
        if (const std::string name = entry.path().lexically_relative(scratch / "out").generic_string();
            entry.is_regular_file() && name != ".manifest" && name != Engine::FileList::FileName)
            onDisk.Set(
                name,
                Engine::FileFacts::Of(Read(name), name == "DataTables/Entity.bytes" ? std::optional(2) : std::nullopt));
    // Fails both for a file that the list leaves out and for an entry with no file. The table is
    // the one file here whose facts carry a number, its 2 rows.
    EXPECT_EQ(record, onDisk);
    EXPECT_NE(record.Find("Fonts/English/MainFont.ttf"), nullptr);
}

TEST_F(AssetBuilderTest, MakesAgainWhatNoLongerMatchesTheList)
{
    Write("tables/Entity.tsv", "Id\tAssetName\n1\tBox\n");
    ASSERT_THAT(Build(), IsEmpty());
    const std::string table = Read("DataTables/Entity.bytes");
    const std::string record = Read(Engine::FileList::FileName);

    std::string changed = table;
    // One flipped bit leaves the length as it was, so the size alone can't give the change away.
    changed.back() ^= 1;
    WriteAtomically(Output("DataTables/Entity.bytes"), changed);
    ASSERT_THAT(Build(), IsEmpty());
    EXPECT_EQ(Read("DataTables/Entity.bytes"), table);

    std::filesystem::remove(Output(Engine::FileList::FileName));
    ASSERT_THAT(Build(), IsEmpty());
    EXPECT_EQ(Read(Engine::FileList::FileName), record);
}

TEST_F(AssetBuilderTest, NamesTheFileAndLineOfABadSourceAndBuildsTheRest)
{
    const struct {
        std::string file, text, complaint;
    } cases[] = {
        {"tables/Music.tsv", "#\nId\tName\n", ":2: the header row should be: Id AssetName"},
        {"tables/Scene.tsv", "Id\tName\tBgMusicId\n1\tMain\tone\n", ":2: BgMusicId should be a whole number"},
        {"tables/Entity.tsv", "Id\tAssetName\n1\tBox\n\n1\tElf\n", ":4: the id 1 is already used"},
        {"tables/InventoryPrice.tsv", "Id\tInventoryPrice\n6\t1\t2\n", ":2: 3 cells for 2 columns"},
        {"tables/Itme.tsv", "", ": the game has no table"},
        {"text/a.tsv", "Key\tEnglish\tChinese\nA\ta\t甲\nA\tb\t乙\n", ":3: the key 'A' is already used"},
        {"text/b.tsv", "Key\tEnglish\tChinese\nB\tb\n", ":2: a text needs a key and both"},
        {"text/c.tsv", "Key\tEnglish\tChinese\nC\t{0} of {1}\t{0}\n", ":2: the translations of 'C' take different"},
        {"art/ui/a.svg", "<svg><symbol id='x' width='1' height='1'/>\n<symbol id='x' width='1' height='1'/></svg>",
         ":2: the sprite x is already drawn"},
        {"art/game/b.svg", "<svg>\n<symbol id='y' width='0' height='1'/></svg>", ":2: <symbol>: each side"},
        {"layouts/Board.txt", "# Short.\n. . .\n", ":2: expected 7 cells"},
        {"rigs/Torn.xml", "<rig>\n<bone></rig>", ":2: "},
        {"templates/forms/b/Twin.xml", "<form/>", ": another source already makes UI/UIForms/Twin.xml"},
        {"audio/music/Limp.abc", "X:1\nM:2/4\nL:1/4\nK:C\nCD|EF|\nGAB|cd|\n", ":6: "},
        {"audio/board.xml",
         "<effects>\n<effect name='Z' length='1' peak='-6'><synth>nonsense</synth></effect></effects>",
         ":2: sox failed"},
    };
    Write("templates/forms/a/Twin.xml", "<form/>");
    for (const auto& broken : cases)
        Write(broken.file, broken.text);

    const auto problems = Build();
    for (const auto& broken : cases)
        EXPECT_THAT(problems, Contains(HasSubstr(broken.file + broken.complaint)));
    EXPECT_TRUE(exists(Output("UI/UIForms/Twin.xml")));
}

TEST_F(AssetBuilderTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone)
{
    // Counts how often a part is really made; the joining isn't counted. Being atomic, it holds
    // even if jobs run at once.
    std::atomic<int> made = 0;
    const auto part = [&](const std::string& text) {
        return Job(text, [&made, text](auto) {
            ++made;
            return text == "bad" ? throw Engine::Error("bad") : text;
        });
    };
    // Uses a new Pipeline each time, so what it knows of earlier runs has to come from the two
    // folders.
    const auto build = [&](const std::string& output, const std::string& second) {
        made = 0;
        Problems problems;
        Pipeline pipeline(scratch / "out", scratch / "cache", problems);
        pipeline.Add(output, "source",
                     {"join", [](auto parts) { return parts[0] + parts[1]; }, {part("a"), part(second)}});
        pipeline.Run();
        return !problems.Any();
    };

    build("first", "b");
    EXPECT_EQ(made, 2);
    const auto written = last_write_time(Output("first"));
    build("first", "b");
    EXPECT_EQ(last_write_time(Output("first")), written);

    build("first", "c");
    // Part a comes from the cache, and c is the one new part.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Read("first"), "ac");

    EXPECT_FALSE(build("first", "bad"));
    EXPECT_FALSE(build("first", "bad")) << "a failure isn't remembered as done";
    EXPECT_EQ(Record().Find("first"), nullptr) << "nor listed";

    WriteAtomically(Output("not ours"), "");
    build("second", "b");
    // Both parts were made in earlier runs and are still cached, though the output's name is new.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(Read("second"), "ab");
    EXPECT_FALSE(exists(Output("first")));
    // No build recorded this file as its own, so the cleaning up that removed the old output
    // leaves it alone.
    EXPECT_TRUE(exists(Output("not ours")));
    EXPECT_EQ(Record().Find("first"), nullptr);
    EXPECT_EQ(*Record().Find("second"), Engine::FileFacts::Of("ab"));
}

} // namespace
} // namespace Assets
