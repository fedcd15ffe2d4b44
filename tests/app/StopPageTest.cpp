/*
 * Tests what a player sees when the game can't go on: the language of the page, its words for each
 * kind of failure, and its fonts. The failures are mostly real ones. A Start links the built
 * assets into a scratch folder, a case damages something there, and the game is driven until it
 * throws. The resulting StopCause is then turned into an English page, a Chinese page and plain
 * text, which are compared with the expected words.
 */
#include "app/StopPage.h"

#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/desktop/Desktop.h"
#include "engine/runtime/SaveFolder.h"
#include "support/BuiltFiles.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <fstream>
#include <functional>

namespace Lumbrook {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

// Shared by the tests, which therefore make their changes in links or copies elsewhere.
const fs::path BuiltAssets = Desktop::ExecutableFolder() / "Assets";

/// Every file of a folder and its bytes.
std::map<fs::path, std::string> Contents(const fs::path& folder)
{
    // What isn't a regular file counts with empty bytes. That matters for the pipe, since reading
    // one that nobody writes to would block.
    std::map<fs::path, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        contents[entry.path()] = entry.is_regular_file() ? ReadFile(entry.path()) : "";
    return contents;
}

// The order is the settings file, its backup, then the system's language. A file that can't be
// read as settings, such as the one cut off in the middle of a key, gives way to the backup. A
// readable one that names Japanese gives English, even though the system is Chinese.
TEST(StopPageTest, TheLanguageIsTheSavesOrElseTheSystemsAndReadingItChangesNothing)
{
    constexpr auto InChinese = R"({"Setting.Language": "ChineseSimplified"})";
    constexpr auto InEnglish = R"({"Setting.Language": "English"})";
    using enum Language;
    struct Case {
        std::string_view file; ///< a text, or else "pipe" or "folder"; none if empty
        std::string_view backup;
        Language system;
        Language expected;
    };
    for (const auto& [file, backup, system, expected] : {
             // The first row names its type so that the list's element type can be deduced; the
             // bare braces after it then suffice.
             Case{InChinese, "", English, ChineseSimplified},
             {InEnglish, "", ChineseSimplified, English},
             {"", "", ChineseSimplified, ChineseSimplified},
             {"{\"Setting.Lang", InChinese, English, ChineseSimplified},
             {"[]", "", ChineseSimplified, ChineseSimplified},
             {R"({"Setting.Language": "Japanese"})", "", ChineseSimplified, English},
             {"pipe", InChinese, English, ChineseSimplified},
             {"folder", InChinese, English, ChineseSimplified},
         }) {
        SCOPED_TRACE(file);
        const ScratchFolder saves;
        // Opening a pipe without a writer normally waits for one, so this case would hang if the
        // file were simply opened and read.
        if (file == "pipe")
            mkfifo((saves.path / "settings.json").c_str(), 0600);
        else if (file == "folder")
            fs::create_directory(saves.path / "settings.json");
        else if (!file.empty())
            saves.Write("settings.json", file);
        if (!backup.empty())
            saves.Write("settings.json.bak", backup);
        // Taken after the setup and compared after the call, so a repaired, renamed or newly made
        // file would show up.
        const auto before = Contents(saves.path);
        EXPECT_EQ(PlayersLanguage(saves.path, system), expected);
        EXPECT_EQ(Contents(saves.path), before);
    }
    EXPECT_EQ(PlayersLanguage(std::nullopt, ChineseSimplified), ChineseSimplified) << "no save folder is known";
}

/// The real game, on the built assets as links that a test may change, and with a folder of its own for the saves.
struct Start {
    Start() { LinkBuilt(BuiltAssets, places.assets); }

    /// Replaces the bytes of a file of the assets, or without any removes it, as a damaged install would.
    void Damage(const std::string& file, const std::optional<std::string>& bytes) const
    {
        // The link has to go first. Writing through it would change the built file itself, and
        // with it the other tests.
        fs::remove(places.assets / file);
        if (bytes)
            std::ofstream(places.assets / file, std::ios::binary) << *bytes;
    }

    /// What the start throws, as the window takes it.
    StopCause Stops() const
    {
        // The game is made inside the action, so that a throw from its constructor is caught as
        // well as one from its first moments of running.
        return CaughtFrom([this] {
            Driver game({.saveFolder = *places.saves, .assetFolder = places.assets});
            game.Wait(5);
        });
    }

    // Static, so that a case can supply an error of its own without starting the game. If nothing
    // is thrown, the test is marked as failed and goes on with an empty cause.
    static StopCause CaughtFrom(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const std::exception& error) {
            return StopCause::Of(error);
        }
        ADD_FAILURE() << "nothing stopped it";
        return {};
    }

    // Must stay above the places, which are made from its path: members are initialized in the
    // order of their declaration.
    ScratchFolder folder;
    Places places{folder.path / "Assets", folder.path / "saves"};
    // Filled by the case of the second copy, and kept here so that the save folder is still taken
    // while the game starts.
    std::optional<SaveFolder> otherCopy;
};

// Each row causes one failure and names a part of the player's text in both languages and a part
// of the logged one. The last row throws a parse error that the page has no special words for, so
// it expects the general message.
TEST(StopPageTest, EachKnownFailureIsToldInThePlayersWordsAndAsItWasLogged)
{
    const auto changed = [](const std::string& file) {
        std::string bytes = ReadFile(BuiltAssets / file);
        // Flips one bit in the middle and keeps the length, so a check of the size alone wouldn't
        // notice. The file mustn't be empty.
        bytes[bytes.size() / 2] ^= 1;
        return bytes;
    };
    const struct {
        const char* what;
        std::function<StopCause(Start&)> stop;
        const char* inEnglish; ///< of which "{}" stands for the save folder
        const char* inChinese;
        std::string logged;
    } cases[] = {
        {"a table cut short",
         [](Start& start) {
             // The new text has 9 bytes, the number that the logged message is expected to give.
             start.Damage("GameMain/DataTables/Task.bytes", "cut short");
             return start.Stops();
         },
         "A file of the game is damaged or missing: GameMain/DataTables/Task.bytes.",
         "游戏的一个文件损坏或缺失：GameMain/DataTables/Task.bytes。", "Task.bytes: 9 bytes where"},
        {"a sound changed since it was built",
         [&](Start& start) {
             start.Damage("GameMain/Sounds/Merge_2.wav", changed("GameMain/Sounds/Merge_2.wav"));
             return start.Stops();
         },
         "damaged or missing: GameMain/Sounds/Merge_2.wav.", "损坏或缺失：GameMain/Sounds/Merge_2.wav。",
         "Merge_2.wav: changed since it was built"},
        {"no list of the built files",
         [](Start& start) {
             start.Damage("GameMain/Files.txt", std::nullopt);
             return start.Stops();
         },
         "damaged or missing: GameMain/Files.txt.", "损坏或缺失：GameMain/Files.txt。",
         "Files.txt: missing, so the assets can't be checked"},
        {"a file where the save folder should be",
         [](Start& start) {
             // Puts an ordinary file at the very path where the game expects its save folder.
             start.folder.Write("saves", "not a folder");
             return start.Stops();
         },
         "The save folder {} can't be used.", "存档文件夹 {} 无法使用。", "can't use the save folder"},
        {"another copy of the game",
         [](Start& start) {
             start.otherCopy.emplace(*start.places.saves);
             return start.Stops();
         },
         "Lumbrook is already running with this save.", "流光溪谷已经在用这份存档运行。",
         "another copy of the game is already running"},
        {"something else", [](Start&) { return Start::CaughtFrom([] { std::ignore = nlohmann::json::parse("{"); }); },
         "Something went wrong that the game can't mend by itself.", "出了一个游戏自己无法解决的问题。", "parse error"},
    };
    for (const auto& [what, stop, inEnglishAbout, inChineseAbout, logged] : cases) {
        SCOPED_TRACE(what);
        // New for each row, so one row's damage doesn't reach the next.
        Start start;
        const StopCause cause = stop(start);
        const std::string saves = start.places.saves->string();
        // The pattern comes from the table, so it can't be checked when compiling. A row without
        // "{}" simply ignores the path, while "The save folder {} can't be used." gets it filled
        // in.
        const std::string inEnglish = fmt::format(fmt::runtime(inEnglishAbout), saves);
        const std::string inChinese = fmt::format(fmt::runtime(inChineseAbout), saves);
        EXPECT_THAT(cause.logged, HasSubstr(logged));

        const auto english = StopPage(cause, Language::English, start.places);
        // These two stop the test, because the lines below would otherwise read a missing page or
        // block.
        ASSERT_TRUE(english);
        ASSERT_EQ(english->blocks.size(), 3);
        EXPECT_EQ(english->blocks[0].text, "Lumbrook has to stop");
        EXPECT_THAT(english->blocks[1].text, HasSubstr(inEnglish));
        EXPECT_THAT(english->blocks[1].text, HasSubstr("Your saved progress is kept as it is."));
        EXPECT_THAT(english->blocks[2].text, HasSubstr(cause.logged));
        EXPECT_EQ(english->button, "Close");

        const auto chinese = StopPage(cause, Language::ChineseSimplified, start.places);
        ASSERT_TRUE(chinese);
        ASSERT_EQ(chinese->blocks.size(), 5) << "the player's language, then English";
        EXPECT_EQ(chinese->blocks[0].text, "流光溪谷不得不停止");
        EXPECT_THAT(chinese->blocks[1].text, HasSubstr(inChinese));
        // Blocks 0 and 1 are the Chinese title and explanation. The English explanation follows as
        // block 3, and the logged text comes last, in block 4 instead of the English page's block
        // 2.
        EXPECT_EQ(chinese->blocks[3].text, english->blocks[1].text);
        EXPECT_THAT(chinese->blocks[4].text, HasSubstr(cause.logged));

        const std::string plain = PlainStopText(cause);
        EXPECT_THAT(plain, HasSubstr(inEnglish));
        EXPECT_THAT(plain, HasSubstr(cause.logged));
    }
    // The logged text may hold other characters, which mustn't reach the plain text as they are.
    EXPECT_EQ(PlainStopText({.logged = "5×5 pixels"}).find("×"), std::string::npos) << "plain ASCII";
}

// Three installs are tried: a whole one, one whose Chinese face is damaged, and a folder that
// doesn't exist. The page must come in all three, with a face from outside the install in place of
// one that can't be used.
TEST(StopPageTest, TheGamesOwnFacesAreTakenWhereTheyAreAsBuiltAndTheSystemsElse)
{
    const auto page = [](const fs::path& assets) { return StopPage({}, Language::ChineseSimplified, {assets}); };
    const auto own = page(BuiltAssets);
    ASSERT_TRUE(own);
    ASSERT_EQ(own->font.faces.size(), 2);
    // The English face comes first even on a Chinese page, and the Chinese one second.
    EXPECT_EQ(own->font.faces[0].file, BuiltAssets / "GameMain/Fonts/English/MainFont.ttf");
    EXPECT_EQ(own->font.faces[1].file, BuiltAssets / "GameMain/Fonts/ChineseSimplified/MainFont.ttf");

    // The list of what was built, the English face as built, and a Chinese one cut short.
    const ScratchFolder folder;
    const fs::path fonts = folder.path / "Assets/GameMain/Fonts";
    fs::create_directories(fonts / "English");
    fs::create_directories(fonts / "ChineseSimplified");
    fs::copy(BuiltAssets / "GameMain/Files.txt", folder.path / "Assets/GameMain/Files.txt");
    fs::copy(BuiltAssets / "GameMain/Fonts/English/MainFont.ttf", fonts / "English/MainFont.ttf");
    // Three bytes instead of the font, so the copied list no longer matches this face, while it
    // still matches the English one.
    folder.Write("Assets/GameMain/Fonts/ChineseSimplified/MainFont.ttf", "cut");
    const auto mended = page(folder.path / "Assets");
    ASSERT_TRUE(mended);
    ASSERT_EQ(mended->font.faces.size(), 2);
    EXPECT_EQ(mended->font.faces[0].file, fonts / "English/MainFont.ttf");
    // The damaged face is replaced by one from elsewhere, whose size must equal that of the built
    // Chinese face. The intact English face is still taken from the folder.
    EXPECT_FALSE(mended->font.faces[1].file.starts_with(folder.path.string()));
    EXPECT_EQ(mended->font.faces[1].bytes->size(),
              fs::file_size(BuiltAssets / "GameMain/Fonts/ChineseSimplified/MainFont.ttf"));

    // With neither a list nor fonts to be found, the page still has to be made, and no face may
    // point into the scratch folder.
    const auto none = page(folder.path / "nowhere");
    ASSERT_TRUE(none);
    for (const FontFile& face : none->font.faces)
        EXPECT_FALSE(face.file.starts_with(folder.path.string()));
}

} // namespace
} // namespace Lumbrook
