#include "board/grid/Board.h"
#include "drive/Buttons.h"
#include "engine/core/Files.h"
#include "engine/runtime/SettingStore.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "forms/board/GameForm.h"
#include "forms/system/SaveNoticeForm.h"
#include "forms/system/SaveQuitForm.h"
#include "forms/system/SaveWatch.h"
#include "framework/Game.h"
#include "framework/procedures/ProcedureChange.h"
#include "support/BoardTest.h"
#include "support/FileSizeLimit.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

namespace Lumbrook {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// Plays past the next write, and on until the writing thread has reported, which takes real time.
void WaitForTheDisk(Driver& game, const std::function<bool()>& condition)
{
    game.Wait(SettingStore::CheckSeconds + 0.5);
    for (int frame = 0; frame < 3000 && !condition(); ++frame, usleep(1000))
        game.Frame();
}

std::string Banner()
{
    const auto* banner = Game::UI().Find<SaveNoticeForm>();
    return banner ? banner->Text() : "";
}

std::optional<Rect> BannerArea()
{
    const auto* banner = Game::UI().Find<SaveNoticeForm>();
    return banner ? banner->Area() : std::nullopt;
}

struct SaveNoticeTest : GameTest {
    /// A game that has been played and quit once, so that both files hold it whole.
    std::string PlayedSave()
    {
        Given("UserData", R"({"Gold":5853})");
        Launch();
        game->Quit();
        game.reset();
        return folder.Read("settings.json");
    }

    void StartWith(const std::string& file, const std::string& backup, std::string_view log)
    {
        GivenTwoFiles(file, backup);
        EXPECT_THAT(ExpectLog([this] {
                        game.emplace(options);
                        WaitForScene();
                        game->Wait(1);
                        Game::Setting().Save(); // the first write keeps the damaged file aside, and says so
                    }),
                    HasSubstr(log));
    }

    void WaitForTheDisk(const std::function<bool()>& condition) { Lumbrook::WaitForTheDisk(*game, condition); }

    static std::string WithDamaged(std::string save, const char* record)
    {
        auto json = nlohmann::json::parse(save);
        json[record] = json[record].get<std::string>().substr(0, 5);
        return json.dump();
    }
};

// Each outcome of a start, with a backup and without, from files of this build and of the build before, and with the
// moment before the backup too, in both languages: the banner says what happened, calls a file missing or damaged as
// it was, names the parts that came back or start afresh, no more of them than read, a backup or an older copy only
// where one gave something, and the files kept aside only where there are any.
TEST_F(SaveNoticeTest, AStartFromADamagedSaveSaysWhatBecameOfTheProgress)
{
    using namespace SaveFiles;
    constexpr const char* Time = R"([0-9]{2}:[0-9]{2}( on [0-9]{4}-[0-9]{2}-[0-9]{2})?)";
    constexpr const char* ChineseTime = R"(([0-9]{4}年[0-9]+月[0-9]+日 )?[0-9]{2}:[0-9]{2})";
    constexpr const char* FullTime = R"([0-9]{2}:[0-9]{2} on [0-9]{4}-[0-9]{2}-[0-9]{2})";
    constexpr const char* ChineseFullTime = R"([0-9]{4}年[0-9]+月[0-9]+日 [0-9]{2}:[0-9]{2})";
    for (const char* language : {"English", "ChineseSimplified"}) {
        const bool english = std::string_view(language) == "English";
        GivenNewPlayer();
        Given("Setting.Language", language);
        const std::string good = PlayedSave();
        const std::string old = OfTheBuildBefore(good);
        const std::string none; // no file at all
        const std::string guided = Written(good, {{"GuideData", R"({"GuideStep":24})"}});
        const auto gold = [&](int amount) {
            return Written(good, {{"UserData", fmt::format(R"({{"Gold":{}}})", amount)}});
        };
        // A moment after `good`, damaged where no other file holds its value, whose backup shows that it followed.
        const std::string after =
            Damaged(Engine::SaveText(ValuesOf(gold(6000)), Engine::FingerprintOf(good)), "UserData");
        // A later build's value, last in the file, where a cut ends it.
        Engine::SavedValues later = ValuesOf(good);
        later["Zz.Later"] = std::string(200, 'z');
        const std::string laterText = Engine::SaveText(later);
        std::string manyDamaged =
            Written(good, {{"CheckerItemData", "{}"}, {"InventoryItemData", "{}"}, {"ShowItemData", "{}"}});
        for (const char* record :
             {"UserData", "CheckerItemData", "ShopData", "RoleData", "InventoryItemData", "ShowItemData"})
            manyDamaged = Damaged(manyDamaged, record);
        /// Patterns, in which TIME stands for the backup's time and FULLTIME for it with its date.
        struct Said {
            std::string english, chinese;
        };
        const Said newGame{
            "Your save was damaged and there was no good backup, so a new game has begun. A copy is kept "
            "in the save folder.",
            "Your save was damaged and there was no good backup, so a new game has begun. A copy is kept "
            "in the save folder."}; // the language went with the save, and a new game speaks the system's
        struct Case {
            const char* what;
            std::string file, backup, earlier;
            Said said;
            int gold;
        };
        for (
            const Case& in : {
                Case{"a record rebuilt",
                     WithDamaged(good, "UserData"),
                     good,
                     none,
                     {"Part of your save was damaged; your level with your wallet came back from its backup of TIME.",
                      "部分存档损坏了；你的等级连同钱包已从 TIME 的备份中恢复。"},
                     5853},
                Case{"a record rebuilt from the moment before the backup",
                     WithDamaged(good, "UserData"),
                     WithDamaged(good, "UserData"),
                     good,
                     {"Part of your save was damaged; your level with your wallet came back from older copies, the "
                      "oldest of TIME.",
                      "部分存档损坏了；你的等级连同钱包已从更早的副本中恢复，最早的一份保存于 TIME。"},
                     5853},
                Case{"a later build's value cut short, and no backup",
                     laterText.substr(0, laterText.size() - 50),
                     none,
                     none,
                     {"Part of your save was damaged; everything that could still be read was kept. A copy is kept in "
                      "the save folder.",
                      "部分存档损坏了；仍能读取的内容都已保留。损坏的存档已另存在存档文件夹中。"},
                     5853},
                Case{"the backup taken",
                     "{\"Gold",
                     good,
                     none,
                     {"Your save was damaged; your progress from TIME was restored from its backup.",
                      "存档损坏了；已从备份恢复到 TIME 的进度。"},
                     5853},
                Case{"the file missing",
                     none,
                     good,
                     none,
                     {"Your save was missing; your progress from TIME was restored from its backup.",
                      "存档不见了；已从备份恢复到 TIME 的进度。"},
                     5853},
                Case{"the build before's file passed over",
                     WithDamaged(old, "UserData"),
                     old,
                     none,
                     {"Your save was damaged; your progress from TIME was restored from its backup.",
                      "存档损坏了；已从备份恢复到 TIME 的进度。"},
                     5853},
                Case{"the moment before the backup, which the backup follows",
                     "{\"Gold",
                     after,
                     good,
                     {"Your save and its backup were damaged; your progress from TIME was restored from an older copy. "
                      "Copies are kept in the save folder.",
                      "存档和备份都损坏了；已从更早的副本恢复到 TIME 的进度。损坏的存档都已另存在存档文件夹中。"},
                     5853},
                Case{"a copy of any age before the backup",
                     "{\"Gold",
                     "[]",
                     good,
                     {"Your save and its backup were damaged; your progress from FULLTIME was restored from an older "
                      "copy. Copies are kept in the save folder.",
                      "存档和备份都损坏了；已从更早的副本恢复到 FULLTIME 的进度。损坏的存档都已另存在存档文件夹中。"},
                     5853},
                Case{"the file missing, the backup damaged, and the moment before",
                     none,
                     after,
                     good,
                     {"Your save was missing and its backup was damaged; your progress from TIME was restored from an "
                      "older copy. A copy is kept in the save folder.",
                      "存档不见了，备份也损坏了；已从更早的副本恢复到 TIME 的进度。损坏的存档已另存在存档文件夹中。"},
                     5853},
                Case{
                    "a record in neither",
                    WithDamaged(good, "UserData"),
                    WithDamaged(good, "UserData"),
                    none,
                    {"Part of your save was damaged beyond repair, so these start afresh: your level with your wallet.",
                     "部分存档损坏了，无法恢复，以下内容将重新开始：你的等级连同钱包。"},
                    0},
                Case{
                    "a record listed but not there, and no backup",
                    Without(good, "UserData"),
                    none,
                    none,
                    {"Part of your save was damaged beyond repair, so these start afresh: your level with your wallet.",
                     "部分存档损坏了，无法恢复，以下内容将重新开始：你的等级连同钱包。"},
                    0},
                Case{"many records damaged, and no backup",
                     manyDamaged,
                     none,
                     none,
                     {"Part of your save was damaged beyond repair, so these start afresh: your level with your "
                      "wallet, your board and some other parts.",
                      "部分存档损坏了，无法恢复，以下内容将重新开始：你的等级连同钱包、你的棋盘和其他一些内容。"},
                     0},
                Case{"the file missing and a record of the backup damaged",
                     none,
                     WithDamaged(good, "UserData"),
                     none,
                     {"Your save was missing; its backup of TIME was restored, but these were damaged and start "
                      "afresh: your level with your wallet.",
                      "存档不见了；已从 TIME 的备份恢复，但以下内容已损坏，将重新开始：你的等级连同钱包。"},
                     0},
                Case{"an owed list older than the wallet",
                     Damaged(Written(good, {{"PendingRewards", "[]"}, {"UserData", R"({"Gold":6000})"}}),
                             "PendingRewards"),
                     WithDamaged(Written(good, {{"PendingRewards", R"([{"Rewards":[{"x":1,"y":147}]}])"}}), "UserData"),
                     none,
                     {"Part of your save was damaged; rewards on their way to you came back from its backup of TIME. "
                      "What they could have paid you since then counts as paid.",
                      "部分存档损坏了；正在发放的奖励已从 TIME "
                      "的备份中恢复。这些内容此后可能已发放的奖励，都算作已经领取。"},
                     6000},
                Case{"the daily rewards older than the wallet",
                     Damaged(
                         Written(good, {{"SignLotteryData", R"({"LuckyFree":1})"}, {"UserData", R"({"Gold":6000})"}}),
                         "SignLotteryData"),
                     WithDamaged(Written(good, {{"SignLotteryData", "{}"}}), "UserData"),
                     none,
                     {"Part of your save was damaged; your daily rewards came back from its backup of TIME. What they "
                      "could have paid you since then counts as paid.",
                      "部分存档损坏了；你的每日奖励已从 TIME "
                      "的备份中恢复。这些内容此后可能已发放的奖励，都算作已经领取。"},
                     6000},
                Case{"the wallet from the backup beside a record lost",
                     Damaged(
                         Damaged(Written(good,
                                         {{"SignLotteryData", R"({"LuckyFree":1})"}, {"UserData", R"({"Gold":6000})"}}),
                                 "SignLotteryData"),
                         "UserData"),
                     Damaged(Written(good, {{"SignLotteryData", "{}"}}), "SignLotteryData"),
                     none,
                     {"Part of your save was damaged; your level with your wallet came back from its backup of TIME, "
                      "and these start afresh: your daily rewards.",
                      "部分存档损坏了；你的等级连同钱包已从 TIME 的备份中恢复，以下内容将重新开始：你的每日奖励。"},
                     5853},
                Case{"three damaged files mixed",
                     Damaged(
                         Written(good, {{"SignLotteryData", R"({"LuckyFree":1})"}, {"UserData", R"({"Gold":6100})"}}),
                         "SignLotteryData"),
                     Damaged(gold(6000), "UserData"),
                     WithDamaged(good, "UserData"),
                     {"Part of your save was damaged; your daily rewards came back from its backup of TIME. What they "
                      "could have paid you since then counts as paid.",
                      "部分存档损坏了；你的每日奖励已从 TIME "
                      "的备份中恢复。这些内容此后可能已发放的奖励，都算作已经领取。"},
                     6100},
                Case{"a mix of the build before's files",
                     WithDamaged(old, "UserData"),
                     WithDamaged(old, "ShopData"),
                     none,
                     {"Part of your save was damaged; your level with your wallet came back from its backup of TIME.",
                      "部分存档损坏了；你的等级连同钱包已从 TIME 的备份中恢复。"},
                     5853},
                // A file of the build before doesn't say what it held.
                Case{"the build before's file cut short, and no backup",
                     old.substr(0, old.find("UserData")),
                     none,
                     none,
                     {"Part of your save was damaged; everything that could still be read was kept. A copy is kept in "
                      "the save folder.",
                      "部分存档损坏了；仍能读取的内容都已保留。损坏的存档已另存在存档文件夹中。"},
                     0},
                Case{"a file cut short before the story, and no backup", good.substr(0, good.find("\"RoleData\":")),
                     none, none, newGame, 0},
                // The first steps were kept, so the game goes on from the board as it was: not a new game.
                Case{
                    "a file cut short before the story, with the first steps, and no backup",
                    guided.substr(0, guided.find("\"RoleData\":")),
                    none,
                    none,
                    {"Part of your save was damaged beyond repair, so these start afresh: your story tasks, your level "
                     "with your wallet, your settings and some other parts.",
                     "Part of your save was damaged beyond repair, so these start afresh: your story tasks, your level "
                     "with your wallet, your settings and some other parts."},
                    0},
                Case{"a damaged file and no backup", "{\"Gold", none, none, newGame, 0},
                Case{"both files damaged",
                     "{\"Gold",
                     "[]",
                     none,
                     {"Your save was damaged and there was no good backup, so a new game has begun. Copies are kept in "
                      "the save folder.",
                      "Your save was damaged and there was no good backup, so a new game has begun. Copies are kept in "
                      "the save folder."},
                     0},
                Case{"the file missing and the backup damaged",
                     none,
                     "[]",
                     none,
                     {"Your save was missing and there was no good backup, so a new game has begun. A copy is kept in "
                      "the save folder.",
                      "Your save was missing and there was no good backup, so a new game has begun. A copy is kept in "
                      "the save folder."},
                     0},
            }) {
            SCOPED_TRACE(fmt::format("{}, in {}", in.what, language));
            for (const auto& entry : std::filesystem::directory_iterator(folder.path))
                if (entry.path().filename().string().starts_with("settings.json"))
                    std::filesystem::remove(entry.path());
            for (const auto& [name, text] : {std::pair{"settings.json", &in.file},
                                             {"settings.json.bak", &in.backup},
                                             {"settings.json.prev", &in.earlier}})
                if (!text->empty())
                    folder.Write(name, *text);
            ExpectLog([this] {
                game.emplace(options);
                WaitForScene();
                game->Wait(1);
                Game::Setting().Save(); // the first write keeps the damaged file aside, and says so
            });
            std::string pattern = english ? in.said.english : in.said.chinese;
            for (const auto& [token, time] : {std::pair{"FULLTIME", english ? FullTime : ChineseFullTime},
                                              std::pair{"TIME", english ? Time : ChineseTime}})
                if (const size_t at = pattern.find(token); at != std::string::npos)
                    pattern.replace(at, std::string_view(token).size(), time);
            EXPECT_TRUE(std::regex_match(Banner(), std::regex(pattern))) << Banner();
            EXPECT_EQ(GameSetting::CurUserData().Gold, in.gold);
            game->Wait(SaveWatch::NewsSeconds + 1);
            EXPECT_EQ(Banner(), "") << "the news goes once it has been read";
            ExpectLog([this] { game->Quit(); });
            game.reset();
            EXPECT_THAT(folder.Read("settings.json"), HasSubstr(std::to_string(in.gold)));
            game.emplace(options); // the next start, which would log any damage that it found
            WaitForScene();
            game->Wait(1);
            EXPECT_EQ(Game::Setting().Loaded().outcome, Engine::SaveOutcome::AsSaved);
            EXPECT_EQ(Banner(), "") << "the news is told at the start that found the damage, and not again";
            game.reset();
        }
    }
}

// A later build writes settings that this one doesn't know, and a file whose checksums list one that it lacks lacks
// nothing that this build knows: every setting is kept, nothing is called lost, and nothing is said.
TEST_F(SaveNoticeTest, ALaterBuildsSettingThatTheFileLacksIsNoDamage)
{
    using namespace SaveFiles;
    GivenNewPlayer();
    Given("Setting.Language", "ChineseSimplified");
    const std::string good = PlayedSave();
    nlohmann::json sums = ChecksumsOf(good);
    sums["Setting.LaterBuildsChoice"] = "0123456789abcdef";
    folder.Write("settings.json", WithChecksums(good, sums.dump()));
    folder.Write("settings.json.bak", good);
    game.emplace(options);
    WaitForScene();
    game->Wait(1);
    EXPECT_EQ(Game::Setting().Loaded().outcome, Engine::SaveOutcome::AsSaved);
    EXPECT_THAT(Game::Setting().Loaded().lost, IsEmpty());
    EXPECT_EQ(Banner(), "");
    EXPECT_EQ(Game::Localization().language, Language::ChineseSimplified);
    game->Quit();
    const Engine::SavedValues kept = ValuesOf(folder.Read("settings.json"));
    int settings = 0;
    for (const auto& [key, value] : ValuesOf(good))
        if (key.starts_with("Setting.")) {
            ++settings;
            EXPECT_EQ(kept.at(key), value) << key;
        }
    EXPECT_EQ(settings, 7);
}

// A kill leaves the folder as it is at that moment. Each moment of the first ten seconds of a start from a damaged
// file, started again, must give back the whole progress.
TEST_F(SaveNoticeTest, AKillAtAnyFrameOfADamagedStartLosesNothing)
{
    const std::string good = PlayedSave();
    const auto folderNow = [this] {
        std::map<std::string, std::string> files;
        // The writer runs on its own thread: a file listed may have been renamed before it is read, as a kill at that
        // moment would never have seen it.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path))
            if (std::ifstream file(entry.path(), std::ios::binary); entry.is_regular_file() && file)
                files[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(file), {});
        return files;
    };
    // Damage to a value, to the whole file, to a file of the build before, and to the bookkeeping alone.
    for (const std::string& damaged :
         {WithDamaged(good, "UserData"), std::string("{\"Gold"),
          SaveFiles::OfTheBuildBefore(WithDamaged(good, "UserData")), SaveFiles::WithChecksums(good, "{\"UserData")}) {
        folder.Write("settings.json", damaged);
        folder.Write("settings.json.bak", good);
        std::set<std::map<std::string, std::string>> moments{folderNow()};
        ExpectLog([&] {
            game.emplace(options);
            for (int frame = 0; frame < 600; ++frame) {
                game->Frame();
                moments.insert(folderNow());
            }
            game.reset();
        });
        EXPECT_GT(moments.size(), 1u) << "the start wrote something";
        for (const auto& files : moments) {
            ScratchFolder after;
            for (const auto& [name, text] : files)
                after.Write(name, text);
            ExpectLog([&] {
                Driver again({.saveFolder = after.path, .assetFolder = options.assetFolder});
                for (int frame = 0; frame < 120; ++frame)
                    again.Frame();
                EXPECT_EQ(GameSetting::CurUserData().Gold, 5853) << files.size() << " files";
            });
        }
    }
}

// "Today" is the game's: the driver's clock says 2027-03-01, whatever the machine's says. And a moment is told by its
// own time: one of the build before by its file's, on the day that its records were played, and one of this build by
// when the game wrote it, however long after that the file was copied.
TEST_F(SaveNoticeTest, TheMomentsOwnTimeIsToldAgainstTheGamesToday)
{
    const std::string good = PlayedSave(); // written at 10:00 on the game's clock
    const struct {
        const char* what;
        std::string backup;
        int fileDay, fileHour, fileMinute;
        const char* said;
    } cases[] = {
        {"the build before's", SaveFiles::OfTheBuildBefore(good), 1, 9, 30, "your progress from 09:30 was restored"},
        {"this build's, copied ten days later", good, 11, 7, 52, "your progress from 10:00 was restored"},
    };
    for (const auto& in : cases) {
        SCOPED_TRACE(in.what);
        folder.Write("settings.json", "{\"Gold");
        folder.Write("settings.json.bak", in.backup);
        std::filesystem::remove(folder.path / "settings.json.prev");
        std::tm fileTime{.tm_min = in.fileMinute,
                         .tm_hour = in.fileHour,
                         .tm_mday = in.fileDay,
                         .tm_mon = 2,
                         .tm_year = 127,
                         .tm_isdst = -1};
        const std::time_t written = std::mktime(&fileTime);
        const timespec times[2] = {{written, 0}, {written, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, (folder.path / "settings.json.bak").c_str(), times, 0), 0);
        ExpectLog([this] {
            game.emplace(options);
            WaitForScene();
            game->Wait(1);
            Game::Setting().Save();
        });
        EXPECT_THAT(Banner(), HasSubstr(in.said)) << "said as today, without the date";
        ExpectLog([this] { game.reset(); });
    }
}

TEST_F(SaveNoticeTest, EveryRecordDamagedAloneComesBackWholeFromTheBackup)
{
    GivenNewPlayer();
    const auto midway = nlohmann::json::parse(ReadFile(LUMBROOK_SAVES "/midway.json"));
    for (const auto& [key, value] : midway.items())
        Given(key, value.is_string() ? value.get<std::string>() : value.dump());
    Launch();
    game->Quit();
    game.reset();
    const std::string good = folder.Read("settings.json");
    const auto played = nlohmann::json::parse(good);

    int records = 0;
    for (const std::string key :
         {GameSetting::GuideDataKey, GameSetting::TaskDataKey, GameSetting::UserDataKey,
          GameSetting::CheckerItemDataKey, GameSetting::ShopDataKey, GameSetting::RoleDataKey,
          GameSetting::CheckerNeedDataKey, GameSetting::InventoryDataKey, GameSetting::ItemShowDataKey,
          GameSetting::BranchCheckerItemDataKey, GameSetting::BranchCheckerNeedDataKey,
          GameSetting::ActivityCheckerItemDataKey, GameSetting::ActivityCheckerNeedDataKey, GameSetting::BranchDataKey,
          GameSetting::ActivityDataKey, GameSetting::SignLotteryDataKey, GameSetting::GameTaskDataKey}) {
        if (!played.contains(key))
            continue;
        SCOPED_TRACE(key);
        StartWith(WithDamaged(good, key.c_str()), good, key + " is taken from an older file");
        const auto live = GameSetting::RecordTexts();
        for (const auto& [other, was] : played.items())
            if (live.contains(other)) {
                EXPECT_EQ(nlohmann::json::parse(live.at(other)), nlohmann::json::parse(was.get<std::string>()))
                    << other << " after " << key << " was damaged";
            }
        ++records;
        game->Quit();
        game.reset();
    }
    EXPECT_GE(records, 12) << "the played save holds most records";
}

// A disk that is full and a file that may grow no larger, each said in its own words.
TEST_F(SaveNoticeTest, ASaveThatFailsIsShownUntilOneWorksAgainInEitherLanguage)
{
    struct Case {
        int error;
        const char* language;
        const char* reason;
    };
    for (const Case& in : {
             Case{ENOSPC, "English",
                  "Your progress can't be saved right now (the disk is full). The game keeps trying."},
             Case{ENOSPC, "ChineseSimplified", "现在无法保存进度（磁盘已满）。游戏会一直重试。"},
             Case{EFBIG, "English",
                  "Your progress can't be saved right now (the save is larger than this system lets a file be). The "
                  "game keeps trying."},
             Case{EFBIG, "ChineseSimplified", "现在无法保存进度（存档超出了系统允许的文件大小）。游戏会一直重试。"},
         }) {
        SCOPED_TRACE(in.reason);
        FullDisk disk;
        options.saveFolder = disk.path;
        Given("Setting.Language", in.language);
        Launch();
        EXPECT_EQ(Banner(), "");
        {
            std::optional<FileSizeLimit> limit;
            if (in.error == EFBIG)
                limit.emplace(64);
            else
                disk.Fill();
            ExpectLog([&] {
                Game::Setting().SetInt("Probe", 1);
                WaitForTheDisk([&] { return Banner() == in.reason; });
            });
            EXPECT_EQ(Banner(), in.reason);
            EXPECT_EQ(Game::Setting().SaveFailure(), in.error);
            game->Wait(30);
            EXPECT_EQ(Banner(), in.reason) << "it stays while the trouble lasts";
            disk.MakeRoom();
        }
        WaitForTheDisk([] { return Banner().empty(); });
        EXPECT_EQ(Banner(), "");
        EXPECT_THAT(ReadFile(disk.path / "settings.json"), HasSubstr("Probe"));
        game.reset();
    }
}

// While the disk refuses writes, a purchase is made and the language changed, which restarts the game. It goes on in
// the new language with everything kept, as the panel says, the banner stays, and all of it reaches the disk as soon
// as saving works: whether the save may grow no larger or the folder has gone.
TEST_F(SaveNoticeTest, ARestartWhileSavingFailsKeepsTheProgress)
{
    constexpr auto TooLarge = "现在无法保存进度（存档超出了系统允许的文件大小）。游戏会一直重试。";
    constexpr auto Gone = "现在无法保存进度（存档文件夹不见了）。游戏会一直重试。";
    const std::filesystem::path away = folder.path.string() + "-away";
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "the folder gone" : "past a file-size limit");
        Given("Setting.Language", "English");
        Launch();
        ExpectLog([&] {
            {
                std::optional<FileSizeLimit> limit;
                if (gone)
                    std::filesystem::rename(folder.path, away);
                else
                    limit.emplace(64);
                GameSetting::CurUserData().Gold = 4321; // as a purchase would
                GameSetting::SaveUser(true);
                WaitForTheDisk([] { return !Banner().empty(); });
                Click("MainForm/…/SettingBtn");
                Click("SettingForm/…/LanguageBtn");
                Click("SettingForm/…/ChineseSimplified");
                WaitForScene();
                EXPECT_EQ(Driver::ProcedureName(), "ProcedureMain");
                EXPECT_TRUE(Shows("4321"));
                WaitForTheDisk([&] { return Banner() == (gone ? Gone : TooLarge); });
                EXPECT_EQ(Banner(), gone ? Gone : TooLarge) << "the banner stays, in the new language";
                if (gone)
                    std::filesystem::rename(away, folder.path);
            }
            WaitForTheDisk([] { return Banner().empty(); });
        });
        EXPECT_EQ(Banner(), "");
        const auto saved = nlohmann::json::parse(folder.Read("settings.json"));
        EXPECT_EQ(saved["Setting.Language"], "ChineseSimplified");
        EXPECT_EQ(nlohmann::json::parse(saved["UserData"].get<std::string>())["Gold"], 4321);
        game.reset();
    }
}

TEST_F(SaveNoticeTest, ATapPutsTheBannerAwayUntilTheCauseChanges)
{
    Launch();
    const auto tap = [&] {
        WaitUntil([] { return BannerArea().has_value(); });
        Click("SaveNoticeForm/…/Banner");
        game->Wait(1);
    };
    ExpectLog([&] {
        {
            const FileSizeLimit limit(64);
            Game::Setting().SetInt("Probe", 1);
            WaitForTheDisk([] { return !Banner().empty(); });
            tap();
            EXPECT_EQ(Banner(), "");
            Game::Setting().SetInt("Probe", 2);
            game->Wait(3 * SettingStore::CheckSeconds);
            EXPECT_EQ(Banner(), "") << "the same cause";

            const std::filesystem::path away = folder.path.string() + "-away";
            std::filesystem::rename(folder.path, away);
            Game::Setting().SetInt("Probe", 3);
            WaitForTheDisk([] { return !Banner().empty(); });
            EXPECT_THAT(Banner(), HasSubstr("the save folder is gone"));
            tap();
            EXPECT_EQ(Banner(), "");
            std::filesystem::rename(away, folder.path);
        }
        WaitForTheDisk([] { return !Game::Setting().SaveFailure(); });
        EXPECT_THAT(folder.Read("settings.json"), HasSubstr("Probe"));
        const FileSizeLimit limit(64);
        Game::Setting().SetInt("Probe", 4);
        WaitForTheDisk([] { return !Banner().empty(); });
        EXPECT_THAT(Banner(), HasSubstr("larger than this system lets a file be"))
            << "it fails again after a write that worked";
    });
}

// Closing the window while saving fails asks first, in the player's language, naming the time of the last write that
// worked; "keep playing" plays on and "quit" quits. With saving working, or working again while it asks, the window
// closes as it would have.
TEST_F(SaveNoticeTest, AWindowClosedWhileSavingFailsAsksBeforeWhatChangedIsLost)
{
    const auto asked = [] {
        const auto* form = Game::UI().Find<SaveQuitForm>();
        return form ? form->Question() : "";
    };
    struct Case {
        const char* language;
        const char* question; ///< TIME stands for the time of the last write
        const char* keep;
        const char* quit;
    };
    for (const Case& in : {
             Case{"English", "Your progress can't be saved right now. If you quit, what changed since TIME is lost.",
                  "Keep playing", "Quit"},
             Case{"ChineseSimplified", "现在无法保存进度。如果现在退出，TIME 之后的改动都会丢失。", "继续游戏", "退出"},
         }) {
        SCOPED_TRACE(in.language);
        Given("Setting.Language", in.language);
        Launch();
        EXPECT_TRUE(game->Close()) << "saving works: the window closes at once";
        EXPECT_EQ(asked(), "");

        for (const bool mended : {false, true}) {
            SCOPED_TRACE(mended ? "saving works again while it asks" : "the player answers");
            Launch();
            ExpectLog([&] {
                {
                    const FileSizeLimit limit(64);
                    Game::Setting().SetInt("Probe", 1);
                    WaitForTheDisk([] { return Game::Setting().SaveFailure().has_value(); });
                    ASSERT_TRUE(Game::Setting().LastWritten().has_value());
                    const std::time_t written = *Game::Setting().LastWritten();
                    std::tm local{};
                    localtime_r(&written, &local);
                    const std::string time = fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min);

                    EXPECT_FALSE(game->Close());
                    game->Wait(1);
                    const std::string question = asked();
                    const std::string pattern = std::regex_replace(
                        std::regex_replace(in.question, std::regex(R"([.?()])"), R"(\$&)"), std::regex("TIME"),
                        "(?:" + time + "( on [0-9-]+)?|([0-9]+年[0-9]+月[0-9]+日 )?" + time + ")");
                    EXPECT_TRUE(std::regex_match(question, std::regex(pattern))) << question;
                    EXPECT_TRUE(Shows(in.keep) && Shows(in.quit));
                    game->Wait(10);
                    EXPECT_FALSE(game->Closed()) << "it waits for an answer";
                    EXPECT_FALSE(game->Close()) << "a second close asks no second time";
                    EXPECT_EQ(Game::UI().OpenForms().back(), Game::UI().Find<SaveQuitForm>()) << "on top";
                    if (!mended) {
                        Click("SaveQuitForm/…/KeepBtn");
                        game->Wait(1);
                        EXPECT_EQ(asked(), "");
                        EXPECT_FALSE(game->Closed()) << "it plays on";
                        EXPECT_FALSE(Banner().empty()) << "and still says that saving fails";
                        EXPECT_FALSE(game->Close()) << "and asks again";
                        game->Wait(1);
                        Click("SaveQuitForm/…/QuitBtn");
                        EXPECT_TRUE(game->Closed());
                    }
                }
                if (mended) {
                    WaitForTheDisk([] { return !Game::Setting().SaveFailure(); });
                    game->Wait(1);
                    EXPECT_TRUE(game->Closed()) << "nothing is lost now, and the window was closed";
                }
            });
            game.reset();
        }
    }
}

struct SaveBannerTest : BoardTest {
    /// What a player may want that lies under the banner: every button that a finger could reach but for it, and with
    /// the board in view, its orders and cells.
    static std::vector<std::string> Under(const Rect& banner, bool board)
    {
        const auto onScreen = [](const Node& node) { return ToScreen(node).Bounds(node.Bounds()); };
        const auto overlaps = [&](const Rect& area) { return !area.Intersect(banner).Empty(); };
        Node& covering = Game::UI().Find<SaveNoticeForm>()->Root().Get("Banner");
        covering.SetActive(false); // to see what fingers would reach but for it
        std::vector<std::string> under;
        for (const auto& [path, button] : ActiveButtons()) {
            const bool backdrop = button->Size().x >= Stage::ReferenceSize.x;
            const ScrollView* scroll = ScrollViewOf(*button);
            const Rect seen = scroll ? onScreen(*button).Intersect(onScreen(*scroll)) : onScreen(*button);
            if (!backdrop && Reachable(*button) && overlaps(seen))
                under.push_back(path);
        }
        covering.SetActive(true);
        if (!board)
            return under;
        if (overlaps(onScreen(Game::UI().Find<GameForm>()->Root().Get("TaskScroll"))))
            under.emplace_back("the orders");
        const Camera& camera = Game::MainCamera();
        const Vec2 pitch = glm::abs(camera.WorldToScreenPoint(Board::GetPosition(1, 1))
                                    - camera.WorldToScreenPoint(Board::GetPosition(0, 0)));
        for (int row = 0; row < Board::Row; ++row) {
            for (int col = 0; col < Board::Col; ++col) {
                const Vec2 centre = camera.WorldToScreenPoint(Board::GetPosition(row, col));
                if (overlaps({centre - pitch / 2.f, centre + pitch / 2.f}))
                    under.push_back(fmt::format("cell ({}, {})", row, col));
            }
        }
        return under;
    }
};

TEST_F(SaveBannerTest, AtEverySizeItCoversNoControlNoOrderAndNoCell)
{
    struct Size {
        glm::ivec2 window;
        bool onTheBar; ///< or else above the board, where it stays while a piece is chosen
    };
    // Screens from the shortest to the tallest, which is letterboxed.
    for (const Size size : {Size{{540, 960}, true},
                            {{720, 1280}, true},
                            {{600, 1200}, true},
                            {{450, 1050}, false},
                            {{400, 1200}, false}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.window.x, size.window.y));
        options.size = size.window;
        Open({{0, 0, Seed + 2}, {0, 1, SlowChest}, {0, 2, Stone}});
        ASSERT_TRUE(game->CanClick("GameForm/…/MainCard/…/DoneBtn"));
        ExpectLog([&] {
            const FileSizeLimit limit(64);
            Game::Setting().SetInt("Probe", 1);
            WaitForTheDisk(*game, [] { return !Banner().empty(); });
            ASSERT_THAT(Banner(), HasSubstr("larger than this system lets a file be"));
            // A dialog that comes doesn't send the banner elsewhere: it lies over it where what it offers to fingers
            // reaches the banner, and otherwise the banner shows where it was.
            enum Seen { Shown, OverADialog };
            std::optional<Rect> before;
            const auto expect = [&](std::string_view screen, bool board, Seen seen) {
                SCOPED_TRACE(screen);
                game->Wait(SaveNoticeForm::SettleSeconds + 0.5);
                const auto area = BannerArea();
                if (seen == Shown) {
                    EXPECT_TRUE(area.has_value());
                    before = area;
                } else if (area) {
                    EXPECT_EQ(area, before) << "over a dialog, where it was";
                }
                if (area) {
                    EXPECT_THAT(Under(*area, board), IsEmpty());
                }
            };
            const Node& bar = Game::UI().Find<GameForm>()->InfoBar().Bar();
            const auto onTheBar = [&] {
                const Rect area = BannerArea().value_or(Rect{});
                return area.Intersect(ToScreen(bar).Bounds(bar.Bounds())) == area;
            };
            expect("on the board", true, Shown);
            EXPECT_EQ(onTheBar(), size.onTheBar);
            Tap({0, 1});
            game->Wait(0.1);
            ASSERT_TRUE(game->CanClick("GameForm/…/openChestBtn")) << "the banner is out of the way at once";
            expect("with a chest chosen", true, Shown);
            EXPECT_EQ(onTheBar(), size.onTheBar) << "beside the bar's buttons";
            Tap({0, 2});
            game->Wait(0.1);
            ASSERT_FALSE(game->CanClick("GameForm/…/openChestBtn"));
            expect("with a stone chosen, which offers nothing", true, Shown);
            EXPECT_EQ(onTheBar(), size.onTheBar);
            const std::optional<Rect> onTheBoard = BannerArea();
            Click("GameForm/Buttons/ShopBtn");
            expect("with the shop open", false, OverADialog);
            Click("ShopForm/…/CloseBtn");
            expect("with the shop closed", true, Shown);
            EXPECT_EQ(BannerArea(), onTheBoard) << "back where it was";
            Leave();
            expect("on the map", false, Shown);
            const std::optional<Rect> onTheMap = BannerArea();
            Click("MainForm/LeftObj/TaskBtn");
            expect("with the tasks open", false, OverADialog);
            Click("TaskForm/…/CloseBtn");
            expect("with the tasks closed", false, Shown);
            EXPECT_EQ(BannerArea(), onTheMap) << "back where it was";
        });
    }
}

// The rays of the reward bar spin about its piece, and must not chase the banner from its place: it stays put and
// opaque while saving fails, with a piece waiting on the bar, and with one chosen on the board too.
TEST_F(SaveBannerTest, ItStaysPutAndOpaqueWhileTheRewardBarHoldsAPiece)
{
    for (const glm::ivec2 size : {glm::ivec2{375, 667}, glm::ivec2{450, 800}, glm::ivec2{720, 1280}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        options.size = size;
        Given("CheckerNeedData", CheckerNeedData{.BottomItemIds = {Shed}});
        Open({{0, 0, Seed}, {0, 1, SlowChest}});
        ExpectLog([&] {
            const FileSizeLimit full(64);
            Game::Setting().SetInt("Probe", 1);
            WaitForTheDisk(*game, [] { return !Banner().empty(); });
            const Node& plate = Game::UI().Find<SaveNoticeForm>()->Root().Get("Banner");
            for (const auto& [chosen, cell] :
                 {std::pair{"nothing chosen", BoardCell{-1, -1}}, std::pair{"a seed chosen", BoardCell{0, 0}},
                  std::pair{"a chest chosen", BoardCell{0, 1}}}) {
                SCOPED_TRACE(chosen);
                if (cell.row >= 0)
                    Tap(cell);
                game->Wait(SaveNoticeForm::SettleSeconds + 0.5);
                const std::optional<Rect> first = BannerArea();
                ASSERT_TRUE(first.has_value());
                int moved = 0, faded = 0;
                for (int frame = 0; frame < 240; ++frame) { // longer than a turn of the rays' square
                    game->Frame();
                    moved += BannerArea() != first;
                    faded += plate.alpha < 1;
                }
                EXPECT_EQ(moved, 0) << "frames in which the banner was elsewhere or gone";
                EXPECT_EQ(faded, 0) << "frames in which it let the board show through";
            }
        });
        game.reset();
    }
}

// While saving fails, the banner shows in every frame of a change of scene, from the board to the map and back: it
// rides out the curtain where it was, takes one place on the map, and comes back to the same place on the board.
TEST_F(SaveBannerTest, ItStaysThroughEveryChangeOfScene)
{
    for (const glm::ivec2 size : {glm::ivec2{375, 667}, glm::ivec2{450, 800}, glm::ivec2{720, 1280}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        options.size = size;
        Open({{0, 0, Seed}});
        ExpectLog([&] {
            const FileSizeLimit limit(64);
            Game::Setting().SetInt("Probe", 1);
            WaitForTheDisk(*game, [] { return !Banner().empty(); });
            game->Wait(SaveNoticeForm::SettleSeconds + 0.5);
            const std::optional<Rect> onTheBoard = BannerArea();
            ASSERT_TRUE(onTheBoard.has_value());
            const Node& plate = Game::UI().Find<SaveNoticeForm>()->Root().Get("Banner");
            // Each place that it showed at, in the order of the frames, and the frames in which it didn't show.
            const auto follow = [&](std::string_view button, std::string_view procedure) {
                std::vector<Rect> places{*BannerArea()};
                int unseen = 0;
                Click(button);
                // Until the next scene is in and its curtain has gone, and for a while after.
                for (int frame = 0, after = 0; frame < 1200 && after < 120; ++frame) {
                    game->Frame();
                    after += Driver::ProcedureName() == procedure && !Game::UI().Find<Curtain>();
                    const std::optional<Rect> area = BannerArea();
                    unseen += !area || plate.alpha < 1;
                    if (area && *area != places.back())
                        places.push_back(*area);
                }
                EXPECT_EQ(Driver::ProcedureName(), procedure);
                return std::pair{places, unseen};
            };
            const auto [toTheMap, unseenToTheMap] = follow("GameForm/Buttons/BackBtn", "ProcedureMain");
            EXPECT_EQ(unseenToTheMap, 0) << "frames without the banner";
            EXPECT_EQ(toTheMap.size(), 2u) << "one place on the board and one on the map";
            const auto [toTheBoard, unseenToTheBoard] = follow("MainForm/…/StartBtn", "ProcedureGame");
            EXPECT_EQ(unseenToTheBoard, 0) << "frames without the banner";
            EXPECT_EQ(toTheBoard.size(), 2u);
            EXPECT_EQ(toTheBoard.back(), *onTheBoard) << "back in its place on the board";
        });
        game.reset();
    }
}

// Neither the valley nor the shop's words read through the banner, and its longest words, on the smallest screen, are
// drawn no smaller than the small text of the bar that it sits on, in either language.
TEST_F(SaveBannerTest, ItIsOpaqueAndItsWordsAreNoSmallerThanTheGamesSmallText)
{
    options.size = {375, 667};
    for (const char* language : {"English", "ChineseSimplified"}) {
        SCOPED_TRACE(language);
        Given("Setting.Language", language);
        Open({{0, 0, Seed}, {0, 1, SlowChest}});
        ExpectLog([&] {
            const FileSizeLimit limit(64); // the longest of the causes
            Game::Setting().SetInt("Probe", 1);
            WaitForTheDisk(*game, [] { return !Banner().empty(); });
            const auto& form = *Game::UI().Find<SaveNoticeForm>();
            const auto& words = form.Root().Get<Label>("NoticeText");
            const auto& small = Game::UI().Find<GameForm>()->Root().Get<Label>("infoTxt");
            for (const auto& [chosen, cell] : {std::pair{"nothing chosen", BoardCell{-1, -1}},
                                               std::pair{"a chest chosen, with its button", BoardCell{0, 1}}}) {
                SCOPED_TRACE(chosen);
                if (cell.row >= 0)
                    Tap(cell);
                game->Wait(SaveNoticeForm::SettleSeconds + 0.5);
                ASSERT_TRUE(BannerArea().has_value());
                game->Shot(folder.path / "banner.png"); // draws, and so lays out the words
                EXPECT_GE(words.DrawnFontSize(), small.DrawnFontSize());
            }

            // Each of its pictures that spans it, as drawn: the lowest must hide all that lies beneath.
            float opacity = 0;
            const Rect area = *BannerArea();
            for (const auto& child : form.Root().Get("Banner").Children()) {
                const auto* image = dynamic_cast<const Image*>(child.get());
                if (!image || !image->Active() || ToScreen(*image).Bounds(image->Bounds()) != area)
                    continue;
                float alpha = image->color.a;
                for (const Node* up = image; up; up = up->Parent())
                    alpha *= up->alpha;
                opacity = 1 - (1 - opacity) * (1 - alpha);
            }
            EXPECT_EQ(opacity, 1) << "what lies beneath shows through";
        });
        game.reset();
    }
}

} // namespace
} // namespace Lumbrook
