#include "app/StopPage.h"

#include "engine/core/Files.h"
#include "engine/desktop/Desktop.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace Lumbrook {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

const fs::path BuiltAssets = Desktop::ExecutableFolder() / "Assets";

/// Every file of a folder and its bytes.
std::map<fs::path, std::string> Contents(const fs::path& folder)
{
    std::map<fs::path, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        contents[entry.path()] = entry.is_regular_file() ? ReadFile(entry.path()) : "";
    return contents;
}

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
        if (file == "pipe")
            mkfifo((saves.path / "settings.json").c_str(), 0600);
        else if (file == "folder")
            fs::create_directory(saves.path / "settings.json");
        else if (!file.empty())
            saves.Write("settings.json", file);
        if (!backup.empty())
            saves.Write("settings.json.bak", backup);
        const auto before = Contents(saves.path);
        EXPECT_EQ(PlayersLanguage(saves.path, system), expected);
        EXPECT_EQ(Contents(saves.path), before);
    }
    EXPECT_EQ(PlayersLanguage(std::nullopt, ChineseSimplified), ChineseSimplified) << "no save folder is known";
}

TEST(StopPageTest, AKnownFailureIsToldInThePlayersWordsAndAsItWasLogged)
{
    const Places places{"/games/Assets", "/home/emily/saves"};
    struct Case {
        std::string reason;
        const char* inEnglish;
        const char* inChinese;
    };
    for (const auto& [reason, inEnglish, inChinese] : {
             Case{"could not load /games/Assets/GameMain/DataTables/Task.bytes: 1000 bytes where 2305 were built",
                  "A file of the game is damaged or missing: GameMain/DataTables/Task.bytes.",
                  "游戏的一个文件损坏或缺失：GameMain/DataTables/Task.bytes。"},
             {"/games/Assets/GameMain/Files.txt: missing, so the assets can't be checked",
              "damaged or missing: GameMain/Files.txt.", "损坏或缺失：GameMain/Files.txt。"},
             {"can't use the save folder /home/emily/saves: Permission denied",
              "The save folder /home/emily/saves can't be used.", "存档文件夹 /home/emily/saves 无法使用。"},
             {"another copy of the game is already running with the saves in /home/emily/saves",
              "Lumbrook is already running with this save.", "流光溪谷已经在用这份存档运行。"},
             {"no camera is active", "Something went wrong", "出了一个游戏自己无法解决的问题。"},
         }) {
        SCOPED_TRACE(reason);
        const auto english = StopPage(reason, Language::English, places);
        ASSERT_TRUE(english);
        ASSERT_EQ(english->blocks.size(), 3);
        EXPECT_EQ(english->blocks[0].text, "Lumbrook has to stop");
        EXPECT_THAT(english->blocks[1].text, HasSubstr(inEnglish));
        EXPECT_THAT(english->blocks[1].text, HasSubstr("Your saved progress is kept as it is."));
        EXPECT_THAT(english->blocks[2].text, HasSubstr(reason));
        EXPECT_EQ(english->button, "Close");

        const auto chinese = StopPage(reason, Language::ChineseSimplified, places);
        ASSERT_TRUE(chinese);
        ASSERT_EQ(chinese->blocks.size(), 5) << "the player's language, then English";
        EXPECT_EQ(chinese->blocks[0].text, "流光溪谷不得不停止");
        EXPECT_THAT(chinese->blocks[1].text, HasSubstr(inChinese));
        EXPECT_EQ(chinese->blocks[3].text, english->blocks[1].text);
        EXPECT_THAT(chinese->blocks[4].text, HasSubstr(reason));

        const std::string plain = PlainStopText(reason, places);
        EXPECT_THAT(plain, HasSubstr(inEnglish));
        EXPECT_THAT(plain, HasSubstr(reason));
    }
    EXPECT_EQ(PlainStopText("5×5 pixels", places).find("×"), std::string::npos) << "plain ASCII";
}

TEST(StopPageTest, TheGamesOwnFacesAreTakenWhereTheyAreAsBuiltAndTheSystemsElse)
{
    const auto page = [](const fs::path& assets) { return StopPage("", Language::ChineseSimplified, {assets}); };
    const auto own = page(BuiltAssets);
    ASSERT_TRUE(own);
    ASSERT_EQ(own->font.faces.size(), 2);
    EXPECT_EQ(own->font.faces[0].file, BuiltAssets / "GameMain/Fonts/English/MainFont.ttf");
    EXPECT_EQ(own->font.faces[1].file, BuiltAssets / "GameMain/Fonts/ChineseSimplified/MainFont.ttf");

    // The list of what was built, the English face as built, and a Chinese one cut short.
    const ScratchFolder folder;
    const fs::path fonts = folder.path / "Assets/GameMain/Fonts";
    fs::create_directories(fonts / "English");
    fs::create_directories(fonts / "ChineseSimplified");
    fs::copy(BuiltAssets / "GameMain/Files.txt", folder.path / "Assets/GameMain/Files.txt");
    fs::copy(BuiltAssets / "GameMain/Fonts/English/MainFont.ttf", fonts / "English/MainFont.ttf");
    folder.Write("Assets/GameMain/Fonts/ChineseSimplified/MainFont.ttf", "cut");
    const auto mended = page(folder.path / "Assets");
    ASSERT_TRUE(mended);
    ASSERT_EQ(mended->font.faces.size(), 2);
    EXPECT_EQ(mended->font.faces[0].file, fonts / "English/MainFont.ttf");
    EXPECT_FALSE(mended->font.faces[1].file.starts_with(folder.path.string()));
    EXPECT_EQ(mended->font.faces[1].bytes->size(),
              fs::file_size(BuiltAssets / "GameMain/Fonts/ChineseSimplified/MainFont.ttf"));

    const auto none = page(folder.path / "nowhere");
    ASSERT_TRUE(none);
    for (const FontFile& face : none->font.faces)
        EXPECT_FALSE(face.file.starts_with(folder.path.string()));
}

} // namespace
} // namespace Lumbrook
