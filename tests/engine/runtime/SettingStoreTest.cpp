#include "engine/runtime/SettingStore.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "support/Faults.h"
#include "support/FileSizeLimit.h"
#include "support/FullDisk.h"
#include "support/SaveFiles.h"
#include "support/ScratchFolder.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

using Engine::SettingStore;
using testing::HasSubstr;

namespace {

/// An errno value that the sync of a folder fails with while it is set, as a disk that reports an error would.
std::atomic<int> folderSyncFails = 0;
/// How many syncs still to come a signal breaks into.
std::atomic<int> syncsInterrupted = 0;
/// While set, the names of the files synced are noted.
std::atomic<bool> noteSyncs = false;
std::mutex syncedLock;
std::vector<std::string> synced;
/// An errno value that locking fails with while it is set, as on a network folder.
std::atomic<int> lockFails = 0;

/// In a child that is to be killed halfway through a write: how many more steps of it are taken before the kill. A
/// step is a call that makes what is written last or moves it: a sync, a link, a rename or an unlink.
std::atomic<int> stepsBeforeKill = 0;

void Step()
{
    if (stepsBeforeKill > 0 && --stepsBeforeKill == 0)
        raise(SIGKILL);
}

/// The system's own call of that name, found once for each.
template <class Call>
Call System(const char* name)
{
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

} // namespace

// These stand in for the system's own, so that what a disk or a signal rarely does can be had on any disk.
extern "C" int fsync(int descriptor)
{
    struct stat facts { };
    if (const int code = folderSyncFails; code != 0 && fstat(descriptor, &facts) == 0 && S_ISDIR(facts.st_mode)) {
        errno = code;
        return -1;
    }
    if (syncsInterrupted > 0 && syncsInterrupted-- > 0) {
        errno = EINTR;
        return -1;
    }
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    Step();
    if (noteSyncs) {
        char name[PATH_MAX] = {};
        if (readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), name, sizeof name - 1) > 0) {
            const std::lock_guard lock(syncedLock);
            synced.emplace_back(std::filesystem::path(name).filename());
        }
    }
    return system(descriptor);
}

extern "C" int rename(const char* from, const char* to)
{
    static const auto system = System<int (*)(const char*, const char*)>("rename");
    Step();
    return system(from, to);
}

extern "C" int link(const char* from, const char* to)
{
    static const auto system = System<int (*)(const char*, const char*)>("link");
    Step();
    return system(from, to);
}

/// While set, the system has no links, as some file systems have none.
std::atomic<bool> noLinks = false;

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    static const auto system = System<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (noLinks) {
        errno = EPERM;
        return -1;
    }
    Step();
    return system(fromFolder, from, toFolder, to, flags);
}

/// While set, no file whose name holds it can be made, as on a disk that has room for the new file and no more.
std::atomic<const char*> noRoomFor = nullptr;

extern "C" int open(const char* name, int flags, ...)
{
    static const auto system = System<int (*)(const char*, int, ...)>("open");
    if (const char* fragment = noRoomFor; fragment && (flags & O_CREAT) != 0 && std::strstr(name, fragment)) {
        errno = ENOSPC;
        return -1;
    }
    va_list rest;
    va_start(rest, flags);
    const auto mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return system(name, flags, mode);
}

extern "C" int unlink(const char* name)
{
    static const auto system = System<int (*)(const char*)>("unlink");
    Step();
    return system(name);
}

/// An errno value that opening a folder to read its names fails with while it is set, as a failing disk would.
std::atomic<int> listingFails = 0;

extern "C" DIR* opendir(const char* name)
{
    static const auto system = reinterpret_cast<DIR* (*)(const char*)>(dlsym(RTLD_NEXT, "opendir"));
    if (const int code = listingFails; code != 0) {
        errno = code;
        return nullptr;
    }
    return system(name);
}

extern "C" DIR* fdopendir(int descriptor)
{
    static const auto system = reinterpret_cast<DIR* (*)(int)>(dlsym(RTLD_NEXT, "fdopendir"));
    if (const int code = listingFails; code != 0) {
        errno = code;
        return nullptr;
    }
    return system(descriptor);
}

extern "C" int flock(int descriptor, int operation)
{
    if (const int code = lockFails; code != 0) {
        errno = code;
        return -1;
    }
    static const auto system = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    return system(descriptor, operation);
}

namespace {

/// The names of the folder.
std::set<std::string> NamesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

/// The value of gold in each of the three files, newest first: -1 where the file is not whole.
std::vector<int64_t> MomentsIn(const std::filesystem::path& folder, const Engine::SaveSchema& schema = {})
{
    std::vector<int64_t> moments;
    for (const Engine::SaveCandidate& file : Engine::ReadSaveFolder(folder, schema))
        moments.push_back(file.kind == Engine::SaveCandidate::Kind::Whole && file.values.contains("gold")
                              ? std::get<int64_t>(file.values.at("gold"))
                              : -1);
    return moments;
}

struct Settings : testing::Test {
    /// A test that stops halfway leaves no fault on for the tests after it.
    void TearDown() override
    {
        folderSyncFails = 0;
        syncsInterrupted = 0;
        lockFails = 0;
        noLinks = false;
        noRoomFor = nullptr;
        noteSyncs = false;
    }

    void SaveGold(int gold) const
    {
        SettingStore store(folder.path);
        store.SetInt("gold", gold);
        ASSERT_TRUE(store.Save());
    }

    int LoadGold() const { return SettingStore(folder.path).GetInt("gold", -1); }

    /// Runs frames until the file holds the text; false if it never does.
    bool RunUntilWritten(SettingStore& store, std::string_view text, double frameSeconds,
                         const std::filesystem::path& file = {}) const
    {
        const std::filesystem::path written = file.empty() ? folder.path / "settings.json" : file;
        for (int frame = 0; frame < 20'000; ++frame, usleep(1000)) {
            store.Update(frameSeconds);
            if (std::filesystem::exists(written) && Engine::ReadFile(written).find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    ScratchFolder folder;
};

} // namespace

TEST_F(Settings, KeepEachTypeAcrossRuns)
{
    {
        SettingStore store(folder.path / "new" / "folder");
        store.SetBool("muted", true);
        store.SetInt("level", -5);
        store.SetFloat("volume", 0.3f);
        store.SetString("record", "{\"名\":\n1}");
        EXPECT_TRUE(store.Save());
    }
    const SettingStore store(folder.path / "new" / "folder");
    EXPECT_TRUE(store.GetBool("muted"));
    EXPECT_EQ(store.GetInt("level"), -5);
    EXPECT_EQ(store.GetFloat("volume"), 0.3f);
    EXPECT_EQ(store.GetString("record"), "{\"名\":\n1}");
    EXPECT_FALSE(store.Has("absent"));
}

TEST_F(Settings, AValueOfTheWrongKindGivesTheFallback)
{
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    folder.Write("settings.json", R"({"text":"1", "big":4294967296, "huge":1e300, "whole":1, "deep":)" + deep + "}");
    SettingStore store(folder.path);
    EXPECT_EQ(store.GetInt("text", 7), 7);
    EXPECT_EQ(store.GetInt("big", 7), 7);
    EXPECT_EQ(store.GetFloat("huge", 7), 7);
    EXPECT_EQ(store.GetString("deep", "none"), "none");
    EXPECT_EQ(store.GetFloat("whole"), 1);
    store.SetString("text", "not UTF-8: \xFF");
    EXPECT_TRUE(store.Save());
}

TEST_F(Settings, AChangeIsWrittenWithinFiveSecondsAndNothingElseIs)
{
    int gold = 1;
    {
        SettingStore store(folder.path);
        store.beforeWrite = [&] { store.SetInt("gold", gold); };
        store.Update(4.9);
        gold = 2; // too late for that write, which shows the moment of the check
        EXPECT_TRUE(RunUntilWritten(store, "\"gold\": 1", 0));
        gold = 1;
        store.Update(4.9);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_FALSE(folder.Has("settings.json.bak"));
}

TEST_F(Settings, FramesGoOnWhileTheDiskHangsAndTheNewestValuesWin)
{
    std::promise<void> unblock;
    std::shared_future<void> unblocked = unblock.get_future().share();
    std::atomic<int> writes = 0;
    SettingStore store(folder.path);
    store.HoldWrites([&] {
        ++writes;
        unblocked.wait();
    });
    for (int gold = 1; gold <= 100; ++gold) {
        store.SetInt("gold", gold);
        store.Update(5);
        while (writes == 0)
            usleep(100); // the first write has begun, and hangs
    }
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(folder.Has("settings.json"));
    unblock.set_value();
    EXPECT_TRUE(RunUntilWritten(store, "\"gold\": 100", 0));
    EXPECT_EQ(writes, 2) << "only the newest values waited behind the first write";
}

TEST_F(Settings, AnUnreadableFileIsKeptAsideAtTheFirstWriteAndTheBackupUsed)
{
    SaveGold(1);
    SaveGold(2);
    const std::string backup = folder.Read("settings.json.bak");
    for (int number = 1; const char* garbage : {"{\"gold\": 2", "", "[2]"}) {
        folder.Write("settings.json", garbage);
        std::optional<SettingStore> store;
        EXPECT_THAT(LogOf([&] { store.emplace(folder.path); }), HasSubstr("continuing from the backup"));
        EXPECT_EQ(store->GetInt("gold"), 1);
        EXPECT_EQ(store->Loaded().outcome, Engine::SaveOutcome::FromBackup);
        LogOf([&] { EXPECT_TRUE(store->Save()); });
        EXPECT_EQ(folder.Read("settings.json.damaged-" + std::to_string(number++)), garbage);
        EXPECT_EQ(folder.Read("settings.json.bak"), backup) << "a damaged file never becomes the backup";
    }
    const std::string writtenWhole = folder.Read("settings.json");
    LogOf([&] { SaveGold(3); });
    EXPECT_EQ(folder.Read("settings.json.bak"), writtenWhole) << "a file written whole does";
    EXPECT_EQ(LoadGold(), 3);
}

TEST_F(Settings, WithNoGoodBackupTheGameStartsFreshAndSaysSo)
{
    folder.Write("settings.json", "one");
    folder.Write("settings.json.bak", "two");
    EXPECT_THAT(LogOf([&] { EXPECT_EQ(SettingStore(folder.path).Loaded().outcome, Engine::SaveOutcome::Fresh); }),
                HasSubstr("starting a fresh game"));
    LogOf([&] {
        SaveGold(1);
        SaveGold(2);
    });
    EXPECT_EQ(folder.Read("settings.json.damaged-1") + folder.Read("settings.json.damaged-2"), "onetwo");
}

// Whether the disk is full or the file may grow no larger, the old file stays, and the write is tried again until it
// works.
TEST_F(Settings, AWriteThatFindsNoRoomLeavesTheOldFileAndIsTriedAgain)
{
    for (const int error : {EFBIG, ENOSPC}) {
        SCOPED_TRACE(std::strerror(error));
        FullDisk disk;
        {
            SettingStore first(disk.path);
            first.SetInt("gold", 1);
            ASSERT_TRUE(first.Save());
        }
        const std::filesystem::path file = disk.path / "settings.json";
        const std::string before = Engine::ReadFile(file);
        SettingStore store(disk.path);
        store.SetString("padding", std::string(10'000, 'x'));

        const std::string log = LogOf([&] {
            std::optional<FileSizeLimit> limit;
            if (error == EFBIG)
                limit.emplace(4096);
            else
                disk.Fill();
            EXPECT_FALSE(store.Save());
            EXPECT_FALSE(store.Save());
        });
        EXPECT_THAT(log, HasSubstr("can't save"));
        EXPECT_EQ(store.SaveFailure(), error);
        EXPECT_EQ(Engine::ReadFile(file), before);
        EXPECT_FALSE(std::filesystem::exists(disk.path / "settings.json.tmp"));
        disk.MakeRoom();
        EXPECT_TRUE(RunUntilWritten(store, "padding", 5, file));
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(store.SaveFailure(), std::nullopt);
    }
}

TEST_F(Settings, ASaveFolderThatCantBeUsedIsRefusedAtTheStart)
{
    folder.Write("saves", "a file where the folder should be");
    EXPECT_THAT(ErrorOf([&] { SettingStore store(folder.path / "saves"); }),
                HasSubstr("can't use the save folder " + (folder.path / "saves").string() + ": Not a directory"));
    EXPECT_THAT(ErrorOf([&] { SettingStore store(folder.path / "saves" / "deeper"); }),
                HasSubstr("can't use the save folder"));
    EXPECT_THAT(ErrorOf([] { SettingStore store(""); }), HasSubstr("can't be an empty path"));
    EXPECT_EQ(folder.Read("saves"), "a file where the folder should be");
}

// The folder as a kill at each step of a write leaves it, where the system has no links and copies stand in for them.
TEST_F(Settings, AWriteKilledAtAnyStepLeavesTheLatestWholeFileAndTheNextOneTidiesUp)
{
    const std::string v0 = "{\"gold\": 0}\n", v1 = "{\"gold\": 1}\n", v2 = "{\"gold\": 2}\n", v3 = "{\"gold\": 3}\n";
    struct Moment {
        const char* step;
        std::map<std::string, std::string> files;
        int gold;
    };
    for (const Moment& moment : {
             Moment{"the new file half written", {{"", v2}, {".bak", v1}, {".prev", v0}, {".tmp", v3.substr(0, 5)}}, 2},
             Moment{"the new file synced", {{"", v2}, {".bak", v1}, {".prev", v0}, {".tmp", v3}}, 2},
             Moment{"the backup moved on", {{"", v2}, {".prev", v1}, {".tmp", v3}}, 2},
             Moment{"the old file copied", {{"", v2}, {".old", v2}, {".prev", v1}, {".tmp", v3}}, 2},
             Moment{"the old file made the backup", {{"", v2}, {".bak", v2}, {".prev", v1}, {".tmp", v3}}, 2},
             Moment{"the new file in place", {{"", v3}, {".bak", v2}, {".prev", v1}}, 3},
             // As the build before left it after a kill at that step and one more write.
             Moment{"the backup's moment at the earlier file's name too", {{"", v2}, {".bak", v1}, {".prev", v1}}, 2},
         }) {
        SCOPED_TRACE(moment.step);
        ScratchFolder saves;
        for (const auto& [suffix, text] : moment.files)
            saves.Write("settings.json" + suffix, text);
        {
            std::optional<SettingStore> store;
            EXPECT_EQ(LogOf([&] { store.emplace(saves.path); }), "") << "nothing is damaged";
            EXPECT_EQ(store->GetInt("gold"), moment.gold);
            store->SetInt("gold", 4);
            EXPECT_TRUE(store->Save());
        }
        std::set<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(saves.path))
            left.insert(entry.path().filename());
        EXPECT_THAT(left, testing::ElementsAre("settings.json", "settings.json.bak", "settings.json.prev"));
        EXPECT_EQ(SettingStore(saves.path).GetInt("gold"), 4);
        EXPECT_EQ(saves.Read("settings.json.bak"), moment.files.at("")) << "the moment before the new one";
        EXPECT_EQ(saves.Read("settings.json.prev"), moment.gold == 3 ? v2 : v1) << "and the one before that";
    }
}

// Real consecutive writes, each killed at one of its steps in turn: every kill leaves two whole moments at least, the
// newest of them the last one written or the one that was being written, and the next start and write tidy up.
TEST_F(Settings, AWriteKilledAtEveryStepLeavesTwoWholeMoments)
{
    for (int gold = 1; gold <= 3; ++gold)
        SaveGold(gold);
    for (const bool linked : {false, true}) {
        bool finished = false;
        for (int steps = 1; !finished; ++steps) {
            SCOPED_TRACE(testing::Message() << (linked ? "linked in, " : "") << "killed at step " << steps);
            ScratchFolder saves, synced;
            for (const char* name : Engine::SaveFileNames)
                saves.Write(name, folder.Read(name));
            if (linked) {
                synced.Write("lumbrook.json", folder.Read("settings.json"));
                std::filesystem::remove(saves.path / "settings.json");
                std::filesystem::create_symlink(synced.path / "lumbrook.json", saves.path / "settings.json");
            }
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                SettingStore store(saves.path);
                store.SetInt("gold", 4);
                stepsBeforeKill = steps;
                _exit(store.Save() ? 0 : 1);
            }
            int status = 0;
            waitpid(child, &status, 0);
            finished = WIFEXITED(status);
            EXPECT_TRUE(finished || WTERMSIG(status) == SIGKILL);

            std::set<int64_t> whole;
            for (const int64_t gold : MomentsIn(saves.path))
                if (gold >= 0)
                    whole.insert(gold);
            ASSERT_GE(whole.size(), 2u);
            std::optional<SettingStore> store;
            EXPECT_EQ(LogOf([&] { store.emplace(saves.path); }), "") << "nothing is damaged";
            const int gold = store->GetInt("gold");
            EXPECT_EQ(gold, *whole.rbegin());
            EXPECT_GE(gold, finished ? 4 : 3);
            store->SetInt("gold", 5);
            ASSERT_TRUE(store->Save());
            store.reset();
            EXPECT_THAT(NamesIn(saves.path),
                        testing::ElementsAre("settings.json", "settings.json.bak", "settings.json.prev"));
            if (linked) {
                EXPECT_THAT(NamesIn(synced.path), testing::ElementsAre("lumbrook.json"));
            }
            // Three moments, newest first, each at one name: the one just written and the two before it.
            EXPECT_THAT(MomentsIn(saves.path), testing::ElementsAre(5, gold, *std::prev(whole.find(gold))));
            ASSERT_LT(steps, 50) << "a write takes a few steps";
        }
    }
}

TEST_F(Settings, WhatStandsInTheWayOfTheSaveIsSetAsideOnce)
{
    struct Case {
        const char* name;
        bool folderInTheWay; ///< else a pipe, which would hang a writer that opened it
    };
    for (const Case& in :
         {Case{"settings.json.bak", true}, Case{"settings.json.tmp", true}, Case{"settings.json.old", true},
          Case{"settings.json", true}, Case{"settings.json.tmp", false}, Case{"settings.json.old", false}}) {
        SCOPED_TRACE(in.name);
        ScratchFolder saves;
        std::optional<SettingStore> store(saves.path);
        store->SetInt("gold", 1);
        ASSERT_TRUE(store->Save());
        store->SetInt("gold", 2);
        ASSERT_TRUE(store->Save());

        const auto stray = saves.path / in.name;
        std::filesystem::remove(stray);
        if (in.folderInTheWay) {
            std::filesystem::create_directory(stray);
            saves.Write(std::string(in.name) + "/keep", "the player's own file");
        } else {
            ASSERT_EQ(mkfifo(stray.c_str(), 0600), 0);
        }
        store->SetInt("gold", 3);
        EXPECT_THAT(LogOf([&] { EXPECT_TRUE(store->Save()); }), HasSubstr("is set aside as"));
        store->SetInt("gold", 4);
        EXPECT_EQ(LogOf([&] { EXPECT_TRUE(store->Save()); }), "");
        store.reset();

        const std::string aside = std::string(in.name) + ".stray-1";
        ASSERT_TRUE(saves.Has(aside));
        if (in.folderInTheWay) {
            EXPECT_EQ(saves.Read(aside + "/keep"), "the player's own file");
        }
        EXPECT_EQ(SettingStore(saves.path).GetInt("gold"), 4);
    }
}

TEST_F(Settings, TheSaveNeverWritesThroughALink)
{
    ScratchFolder elsewhere;
    elsewhere.Write("precious", "untouched");
    int gold = 0;
    for (const char* name : {"settings.json.tmp", "settings.json.old", "settings.json.tmp"}) {
        std::filesystem::create_symlink(elsewhere.path / "precious", folder.path / name);
        SaveGold(++gold);
        EXPECT_EQ(elsewhere.Read("precious"), "untouched") << name;
        EXPECT_FALSE(std::filesystem::is_symlink(folder.path / name)) << name;
        EXPECT_EQ(LoadGold(), gold);
    }
}

TEST_F(Settings, AFileThatLacksWhatItsBackupHoldsIsDamaged)
{
    {
        SettingStore store(folder.path);
        store.SetInt("gold", 5);
        store.SetString("record", "whole");
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(store.Save());
    }
    folder.Write("settings.json.bak", folder.Read("settings.json"));
    for (const char* file : {"{}", R"({"gold": 6})"}) {
        SCOPED_TRACE(file);
        folder.Write("settings.json", file);
        std::optional<SettingStore> store;
        EXPECT_THAT(LogOf([&] { store.emplace(folder.path); }), HasSubstr("continuing from the backup"));
        EXPECT_EQ(store->GetString("record"), "whole");
        EXPECT_EQ(store->GetInt("gold"), 5) << "the backup's moment, not a mix of the two";
        EXPECT_EQ(store->Loaded().outcome, Engine::SaveOutcome::FromBackup);
        EXPECT_TRUE(store->Loaded().time.has_value());

        LogOf([&] { ASSERT_TRUE(store->Save()) << "what came from the backup is written at once"; });
        store.reset();
        EXPECT_THAT(folder.Read("settings.json"), HasSubstr("whole"));
        folder.Write("settings.json.bak", folder.Read("settings.json"));
    }
}

TEST_F(Settings, ASecondCopyOfTheGameIsRefused)
{
    std::optional<SettingStore> first(folder.path);
    EXPECT_THAT(ErrorOf([&] { LoadGold(); }), HasSubstr("another copy of the game"));
    first.reset();
    EXPECT_EQ(LoadGold(), -1);
}

TEST_F(Settings, AProcessKilledWhileSavingAlwaysLeavesAWholeFile)
{
    const auto padding = [](int gold) { return std::string(50'000, static_cast<char>('a' + gold % 26)); };
    Engine::Random random(1);
    int lastGold = 0;
    for (int run = 0; run < 40; ++run) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            for (SettingStore store(folder.path);;) {
                const int gold = store.GetInt("gold") + 1;
                store.SetInt("gold", gold);
                store.SetString("padding", padding(gold));
                if (!store.Save() || write(saved[1], "!", 1) != 1)
                    _exit(1);
            }
        close(saved[1]);
        char sign = 0;
        EXPECT_EQ(read(saved[0], &sign, 1), 1);
        usleep(random.Range(0, 15'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(saved[0]);

        std::optional<SettingStore> store;
        ASSERT_EQ(LogOf([&] { store.emplace(folder.path); }), "") << "the file itself loads, not the backup";
        ASSERT_GT(store->GetInt("gold"), lastGold);
        lastGold = store->GetInt("gold");
        ASSERT_TRUE(store->GetString("padding") == padding(lastGold));
    }
}

TEST_F(Settings, NothingInTheFolderChangesUntilTheStartHasDecided)
{
    SaveGold(1);
    SaveGold(2);
    const std::string damaged = R"({"gold": 3)", backup = folder.Read("settings.json.bak");
    folder.Write("settings.json", damaged);
    const auto listing = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path))
            files[entry.path().filename()] = folder.Read(entry.path().filename().string());
        return files;
    };
    const auto before = listing();
    {
        std::optional<SettingStore> store;
        LogOf([&] { store.emplace(folder.path, Engine::SaveSchema{}, true); });
        store->SetInt("gold", 4);
        EXPECT_FALSE(store->Save()) << "the start hasn't decided";
        for (int frame = 0; frame < 600; ++frame)
            store->Update(1.0 / 60);
        EXPECT_EQ(listing(), before);
    }
    EXPECT_EQ(listing(), before) << "a start that stops leaves both files as they were";

    std::optional<SettingStore> store;
    LogOf([&] { store.emplace(folder.path, Engine::SaveSchema{}, true); });
    EXPECT_EQ(store->GetInt("gold"), 1);
    store->SetInt("gold", 5);
    LogOf([&] {
        store->StartWriting();
        EXPECT_TRUE(store->Save());
    });
    EXPECT_EQ(folder.Read("settings.json.damaged-1"), damaged);
    EXPECT_EQ(folder.Read("settings.json.bak"), backup) << "the backup waits for a file written whole";
    store->SetInt("gold", 6);
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(LoadGold(), 6);
}

TEST_F(Settings, NothingThatStandsAtTheNamesCanHoldTheStart)
{
    SaveGold(1);
    SaveGold(2);
    ScratchFolder elsewhere; // a whole save that isn't one of ours, however it reads
    elsewhere.Write("newest", folder.Read("settings.json"));
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> put;
        const char* aside; ///< the suffix that it is kept under after the first write
    };
    const Case cases[] = {
        {"a pipe", [](const auto& name) { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); }, ".stray-1"},
        {"a link to an endless device", [](const auto& name) { std::filesystem::create_symlink("/dev/zero", name); },
         ".stray-1"},
        {"a folder", [](const auto& name) { std::filesystem::create_directory(name); }, ".stray-1"},
        {"a link that leads nowhere",
         [&](const auto& name) { std::filesystem::create_symlink(elsewhere.path / "gone", name); }, ".stray-1"},
        {"a file larger than any save",
         [](const auto& name) { std::ofstream(name) << std::string(Engine::MostSaveBytes + 1, ' '); }, ".damaged-1"},
    };
    for (const Case& in : cases)
        for (const char* name : {"settings.json", "settings.json.bak"}) {
            SCOPED_TRACE(std::string(in.what) + " at " + name);
            ScratchFolder saves;
            for (const char* file : {"settings.json", "settings.json.bak"})
                saves.Write(file, folder.Read(file));
            const std::string other =
                saves.Read(std::string_view(name) == "settings.json" ? "settings.json.bak" : "settings.json");
            std::filesystem::remove(saves.path / name);
            in.put(saves.path / name);
            auto start = std::async(std::launch::async, [&] {
                std::optional<SettingStore> store;
                LogOf([&] { store.emplace(saves.path); });
                store->SetInt("written", 1); // so that the save is written, and clears its names
                LogOf([&] { EXPECT_TRUE(store->Save()); });
                return store->GetInt("gold");
            });
            ASSERT_EQ(start.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the start hung";
            EXPECT_EQ(start.get(), std::string_view(name) == "settings.json" ? 1 : 2);
            const std::string aside =
                std::string(in.aside) == ".damaged-1" ? "settings.json.damaged-1" : name + std::string(in.aside);
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(saves.path / aside))) << aside;
        }
}

TEST_F(Settings, AFolderThatTakesNoFileIsRefused)
{
    for (const char* place : {"/proc", "/sys/kernel"}) {
        if (std::filesystem::exists(place)) {
            EXPECT_THAT(ErrorOf([&] { SettingStore store(place); }), HasSubstr("can't use the save folder")) << place;
        }
    }
}

TEST_F(Settings, OnlyTheNewestTenDamagedCopiesAreKept)
{
    SaveGold(1);
    for (int start = 1; start <= 13; ++start) {
        folder.Write("settings.json", "damage " + std::to_string(start));
        LogOf([&] { SaveGold(1); });
    }
    for (int number = 1; number <= 13; ++number)
        EXPECT_EQ(folder.Has("settings.json.damaged-" + std::to_string(number)), number > 3) << number;
    EXPECT_EQ(folder.Read("settings.json.damaged-13"), "damage 13");

    // The copies of a start's own files are never trimmed, whatever times the older copies tell: here ten left by
    // starts while the clock was a year ahead.
    ScratchFolder saves;
    const Engine::LocalTime ahead = Engine::LocalTimeOf(std::time(nullptr)) + 365 * Engine::SecondsPerDay;
    for (int number = 1; number <= 10; ++number)
        saves.Write("settings.json.damaged-" + std::to_string(number), "{\"gold\": " + std::to_string(number));
    saves.Write("settings.json.prev", Engine::SaveText({{"gold", int64_t{1}}}));
    saves.Write("settings.json.bak", Engine::SaveText({{"gold", int64_t{2}}}, std::nullopt, ahead).substr(0, 40));
    saves.Write("settings.json", Engine::SaveText({{"gold", int64_t{3}}}, std::nullopt, ahead).substr(0, 50));
    std::optional<SettingStore> store;
    LogOf([&] { store.emplace(saves.path, Engine::SaveSchema(), true); });
    LogOf([&] { store->StartWriting(); });
    EXPECT_EQ(store->KeptAside(), 2);
    EXPECT_EQ(saves.Read("settings.json.damaged-11").size(), 50u) << "the file's copy";
    EXPECT_EQ(saves.Read("settings.json.damaged-12").size(), 40u) << "the backup's";
    EXPECT_FALSE(saves.Has("settings.json.damaged-1"));
    EXPECT_FALSE(saves.Has("settings.json.damaged-2"));
    EXPECT_TRUE(saves.Has("settings.json.damaged-3"));
}

TEST_F(Settings, AFileCutShortGivesUpWhatComesBeforeTheDamage)
{
    {
        SettingStore store(folder.path);
        for (const char* key : {"a", "b", "c", "d"})
            store.SetString(key, std::string(key) + " whole");
        store.SetFloat("volume", 0.3f);
        ASSERT_TRUE(store.Save());
    }
    const std::string whole = folder.Read("settings.json");
    // Beside no backup, and beside one that holds nothing.
    for (const char* backup : {"", "{}"}) {
        SCOPED_TRACE(backup);
        folder.Write("settings.json", whole.substr(0, whole.find("c whole") + 3));
        if (*backup)
            folder.Write("settings.json.bak", backup);
        std::optional<SettingStore> store;
        LogOf([&] { store.emplace(folder.path); });
        EXPECT_EQ(store->Loaded().outcome, Engine::SaveOutcome::Mixed);
        EXPECT_EQ(store->GetString("a"), "a whole");
        EXPECT_EQ(store->GetString("b"), "b whole");
        EXPECT_FALSE(store->Has("c")) << "a value cut short is not a shorter value";
        EXPECT_THAT(store->Loaded().lost, testing::ElementsAre("c", "d", "volume"))
            << "the file still says what it held";
    }
}

// Cut after every byte, a file gives exactly the values whose comma or closing brace was read: none more, as a number
// cut short would be, and none less, as when the cut falls in the next key's name.
TEST(SaveText, ACutFileGivesEachValueWhoseCommaOrBraceWasRead)
{
    const std::string whole = Engine::SaveText({{"a", int64_t{1234}},
                                                {"b", std::string("b, \"whole\" }")},
                                                {"c", true},
                                                {"d", 0.25},
                                                {"e", std::string("last")}});
    // Written one value a line, each line's last character ends its value: the comma, or the brace after the last.
    std::map<std::string, size_t> ends;
    for (size_t line = whole.find('\n') + 1; whole.compare(line, 3, "  \"") == 0; line = whole.find('\n', line) + 1) {
        const std::string key = whole.substr(line + 3, whole.find('"', line + 3) - line - 3);
        const size_t end = whole.find('\n', line) - 1;
        ends[key] = whole[end] == ',' ? end : whole.find('}', end);
    }
    ASSERT_EQ(ends.size(), 6u) << whole;
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        std::set<std::string> expected;
        for (const auto& [key, end] : ends)
            if (end < cut && key != Engine::ChecksumsKey)
                expected.insert(key);
        std::set<std::string> kept;
        for (const auto& [key, value] : Engine::ReadSaveText(whole.substr(0, cut), {}).values)
            kept.insert(key);
        EXPECT_EQ(kept, expected) << "cut after " << whole.substr(0, cut);
    }
}

TEST_F(Settings, AValueThatStillReadsButIsNotWhatWasWrittenIsDamage)
{
    SaveGold(51);
    SaveGold(52);
    std::string file = folder.Read("settings.json");
    file.replace(file.find("\"gold\": 52") + 8, 2, "92");
    folder.Write("settings.json", file);
    EXPECT_THAT(LogOf([&] { EXPECT_EQ(LoadGold(), 51); }), HasSubstr("gold is damaged"));
}

TEST_F(Settings, AFolderThatCantBeSyncedIsAFailedSave)
{
    SaveGold(1);
    SettingStore store(folder.path);
    store.SetInt("gold", 2);
    folderSyncFails = EIO;
    EXPECT_THAT(LogOf([&] { EXPECT_FALSE(store.Save()) << "the renames may not last"; }), HasSubstr("can't save"));
    EXPECT_EQ(store.SaveFailure(), EIO);
    folderSyncFails = 0;
    EXPECT_TRUE(store.Save()) << "it is tried again";
    EXPECT_EQ(store.SaveFailure(), std::nullopt);
}

namespace {

using namespace Lumbrook::SaveFiles;

/// A save of this build that holds these values.
std::string SaveOf(const Engine::SavedValues& values)
{
    return Engine::SaveText(values);
}

} // namespace

// The file's every value reads; only its checksum list is damaged. It is judged as an older build's file is, by what
// each value is, and keeps the last write: 5,853 gold in the file against 4,853 in the backup.
TEST_F(Settings, TheChecksumListIsEvidenceAndItsDamageAloneCostsNoGoodValue)
{
    const std::string file = SaveOf({{"gold", int64_t{5853}}, {"record", std::string("new")}});
    const std::string backup = SaveOf({{"gold", int64_t{4853}}, {"record", std::string("old")}});
    const nlohmann::json list = ChecksumsOf(file);
    const auto listWith = [&](const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json changed = list;
        change(changed);
        return WithChecksums(file, changed.dump());
    };
    const std::string cut = list.dump();
    struct Case {
        const char* what;
        std::string file;
        std::string record;            ///< what the record holds after the start
        std::vector<std::string> lost; ///< the keys that start from their defaults
        Engine::SaveOutcome outcome;
        int gold = 5853;
    };
    using enum Engine::SaveOutcome;
    // A value that the list names but that the file lacks is no damage of the list alone: the file's moment can't be
    // had whole, and the backup's whole moment is taken over a mix.
    for (const Case& in : {
             Case{"the list cut short", WithChecksums(file, cut.substr(0, cut.size() / 2)), "new", {}, AsSaved},
             Case{"the list a number", WithChecksums(file, 7), "new", {}, AsSaved},
             Case{"the list an empty list", WithChecksums(file, "{}"), "new", {}, AsSaved},
             Case{"the list not hex", listWith([](auto& sums) { sums["gold"] = "zz"; }), "new", {}, AsSaved},
             Case{"an entry missing", listWith([](auto& sums) { sums.erase("gold"); }), "new", {}, AsSaved},
             Case{"an entry for a value that isn't there",
                  listWith([](auto& sums) { sums["ghost"] = "0123"; }),
                  "old",
                  {},
                  FromBackup,
                  4853},
             Case{"a value gone that the list names", Without(file, "record"), "old", {}, FromBackup, 4853},
             Case{"beside a later version's value",
                  [&] {
                      auto json = nlohmann::json::parse(file);
                      json["Later.Record"] = "kept as it is";
                      return json.dump();
                  }(),
                  "new",
                  {},
                  AsSaved},
         }) {
        SCOPED_TRACE(in.what);
        ScratchFolder saves;
        saves.Write("settings.json", in.file);
        saves.Write("settings.json.bak", backup);
        std::optional<SettingStore> store;
        LogOf([&] { store.emplace(saves.path); });
        EXPECT_EQ(store->GetInt("gold"), in.gold);
        EXPECT_EQ(store->GetString("record"), in.record);
        EXPECT_EQ(store->Loaded().outcome, in.outcome);
        EXPECT_EQ(store->Loaded().lost, in.lost);
        if (std::string_view(in.what).starts_with("beside")) {
            EXPECT_EQ(store->GetString("Later.Record"), "kept as it is");
        }
    }
    // Where the game knows its keys, an entry for one that it doesn't know condemns nothing either.
    folder.Write("settings.json", listWith([](auto& sums) { sums["Later.Record"] = "0123"; }));
    folder.Write("settings.json.bak", backup);
    const SettingStore store(folder.path, Engine::SaveSchema({{.key = "gold"}, {.key = "record"}}));
    EXPECT_EQ(store.Loaded().outcome, Engine::SaveOutcome::AsSaved);
    EXPECT_EQ(store.GetInt("gold"), 5853);
}

// A value that still reads but disagrees with its checksum stays damage, even where the list can't vouch for another.
TEST_F(Settings, AValueThatDisagreesWithItsEntryIsDamagedWhateverElseTheListLacks)
{
    std::string file = WithChecksums(SaveOf({{"gold", int64_t{52}}, {"other", int64_t{1}}}), [&] {
        auto sums = ChecksumsOf(SaveOf({{"gold", int64_t{52}}}));
        return sums.dump(); // no entry for "other"
    }());
    file.replace(file.rfind("52"), 2, "92");
    ScratchFolder saves;
    saves.Write("settings.json", file);
    saves.Write("settings.json.bak", SaveOf({{"gold", int64_t{51}}, {"other", int64_t{1}}}));
    EXPECT_THAT(LogOf([&] { EXPECT_EQ(SettingStore(saves.path).GetInt("gold"), 51); }), HasSubstr("gold is damaged"));
}

// Whatever the reason a file is passed over, it is kept aside before anything replaces it: here a file of the build
// before that reads but lacks a value that its backup holds, and held 1,000 gold more.
TEST_F(Settings, AFileThatIsPassedOverIsKeptAside)
{
    const std::string file = OfTheBuildBefore(SaveOf({{"gold", int64_t{2000}}}));
    const std::string backup = OfTheBuildBefore(SaveOf({{"gold", int64_t{1000}}, {"record", std::string("whole")}}));
    folder.Write("settings.json", file);
    folder.Write("settings.json.bak", backup);
    std::optional<SettingStore> store;
    EXPECT_THAT(LogOf([&] { store.emplace(folder.path); }), HasSubstr("passed over"));
    EXPECT_EQ(store->GetInt("gold"), 1000);
    LogOf([&] { ASSERT_TRUE(store->Save()); });
    EXPECT_EQ(folder.Read("settings.json.damaged-1"), file);
    EXPECT_EQ(folder.Read("settings.json.bak"), backup) << "a file passed over never becomes the backup";
    store->SetInt("gold", 1001);
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(folder.Read("settings.json.damaged-1"), file) << "and it outlives the next write";
}

// Copies are numbered past whatever is there, however large, and only the ten newest are kept.
TEST_F(Settings, DamagedCopiesAreNumberedWithoutEndAndTheNewestTenKept)
{
    for (const std::string leftover : {"2147483647", "18446744073709551615", "99999999999999999999999"}) {
        SCOPED_TRACE(leftover);
        ScratchFolder saves;
        saves.Write("settings.json.damaged-" + leftover, "left by someone");
        saves.Write("settings.json.damaged-007", "not one of ours");
        for (int start = 1; start <= 12; ++start) {
            saves.Write("settings.json", "damage " + std::to_string(start));
            SettingStore store(saves.path);
            store.SetInt("gold", start);
            LogOf([&] { ASSERT_TRUE(store.Save()); });
        }
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(saves.path))
            if (const std::string name = entry.path().filename(); name.starts_with("settings.json.damaged-"))
                copies.push_back(name.substr(std::string_view("settings.json.damaged-").size()));
        std::ranges::sort(copies, [](const std::string& a, const std::string& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        ASSERT_EQ(copies.size(), 11u) << "ten of ours, and the one that isn't";
        EXPECT_EQ(copies.front(), "007");
        EXPECT_EQ(saves.Read("settings.json.damaged-" + copies.back()), "damage 12");
        EXPECT_EQ(saves.Read("settings.json.damaged-" + copies[1]), "damage 3");
        for (const std::string& copy : copies)
            EXPECT_EQ(copy.find('-'), std::string::npos) << copy;
    }
}

// A backup of this build that holds only a language is no moment to go back to while the damaged file holds the game.
TEST_F(Settings, ABackupWithoutTheGameNeverWinsOverAFileThatHoldsSome)
{
    const Engine::SaveSchema schema({{.key = "gold", .game = true}, {.key = "Setting.", .family = true}});
    const std::string whole =
        SaveOf({{"Setting.Language", std::string("English")}, {"gold", int64_t{5}}, {"z", std::string("cut here")}});
    folder.Write("settings.json", whole.substr(0, whole.find("here")));
    folder.Write("settings.json.bak", SaveOf({{"Setting.Language", std::string("English")}}));
    std::optional<SettingStore> store;
    LogOf([&] { store.emplace(folder.path, schema); });
    EXPECT_EQ(store->Loaded().outcome, Engine::SaveOutcome::Rebuilt) << "cut only in a value that it doesn't know";
    EXPECT_EQ(store->GetInt("gold"), 5);
}

// After a folder's sync fails, the new file still stands at its name: the next write takes it for the whole file that
// it is, and makes it the backup, where it once kept it aside as damaged.
TEST_F(Settings, AWriteWhoseSyncFailedIsStillTakenForWhatItPutOnTheDisk)
{
    SaveGold(1);
    folder.Write("settings.json", "damaged");
    std::optional<SettingStore> store;
    LogOf([&] { store.emplace(folder.path); });
    store->SetInt("gold", 2);
    folderSyncFails = EIO;
    LogOf([&] { EXPECT_FALSE(store->Save()); });
    folderSyncFails = 0;
    const std::string placed = folder.Read("settings.json");
    EXPECT_THAT(placed, HasSubstr("\"gold\": 2"));
    store->SetInt("gold", 3);
    EXPECT_EQ(LogOf([&] { EXPECT_TRUE(store->Save()); }), "");
    EXPECT_EQ(folder.Read("settings.json.bak"), placed);
    EXPECT_FALSE(folder.Has("settings.json.damaged-2"));
}

// A value is made what the file will hold when it is set, so that its checksum covers exactly that.
TEST_F(Settings, WhatCantBeWrittenAsItIsIsKeptAsItWillBeRead)
{
    {
        SettingStore store(folder.path);
        store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("far", std::numeric_limits<float>::infinity());
        store.SetString("text", "not UTF-8: \xFF");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(store.GetString("text"), "not UTF-8: \xEF\xBF\xBD");
    }
    std::optional<SettingStore> store;
    EXPECT_EQ(LogOf([&] { store.emplace(folder.path); }), "") << "nothing reads as damaged";
    EXPECT_EQ(store->Loaded().outcome, Engine::SaveOutcome::AsSaved);
    EXPECT_EQ(store->GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store->GetString("text"), "not UTF-8: \xEF\xBF\xBD");
}

TEST_F(Settings, ASyncThatASignalBreaksIntoIsTriedAgain)
{
    SettingStore store(folder.path);
    store.SetInt("gold", 1);
    syncsInterrupted = 3;
    EXPECT_EQ(LogOf([&] { EXPECT_TRUE(store.Save()); }), "");
    EXPECT_EQ(syncsInterrupted, 0);
}

TEST_F(Settings, AFolderThatTakesNoLockIsUsedAndSaysSo)
{
    lockFails = ENOLCK;
    std::optional<SettingStore> store;
    EXPECT_THAT(LogOf([&] { store.emplace(folder.path); }), HasSubstr("can't lock the save folder"));
    lockFails = 0;
    store->SetInt("gold", 1);
    EXPECT_TRUE(store->Save());
}

TEST_F(Settings, TheLogSaysWhatIsDamagedWithoutRepeatingIt)
{
    SaveGold(1);
    SaveGold(2);
    const std::string record = std::string(4000, 'x');
    folder.Write("settings.json", R"({"gold": 2, "record": ")" + record);
    const std::string log = LogOf([&] { EXPECT_EQ(LoadGold(), 1); });
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LT(line.size(), 400u) << line;
}

// A leftover copy whose number has as many digits as a name can hold is no copy of ours: the next gets a name that can
// be made, and every write goes on working.
TEST_F(Settings, ALeftoverNameThatCantBeFollowedStopsNoWrite)
{
    const std::string longest = "settings.json.damaged-" + std::string(233, '9');
    folder.Write(longest, "left over");
    folder.Write("settings.json", "{\"gold\": 3");
    SaveGold(4);
    LogOf([&] { SaveGold(5); });
    EXPECT_EQ(LoadGold(), 5);
    EXPECT_TRUE(folder.Has("settings.json.damaged-1")) << "the damaged file is kept under a name that can be made";
    EXPECT_EQ(folder.Read(longest), "left over") << "and what isn't ours is left alone";
}

// The folder taken away and made again while the game runs: the writes go to the new one, and so do the lock and the
// syncs, so that a second copy of the game is kept out of it.
TEST_F(Settings, AFolderMadeAnewWhileTheGameRunsIsTheOneThatIsLockedAndSynced)
{
    const auto saves = folder.path / "saves";
    SettingStore store(saves);
    store.SetInt("gold", 1);
    ASSERT_TRUE(store.Save());
    std::filesystem::rename(saves, folder.path / "gone");
    std::filesystem::create_directory(saves);
    store.SetInt("gold", 2);
    EXPECT_THAT(LogOf([&] { EXPECT_TRUE(store.Save()); }), HasSubstr("was made anew"));
    EXPECT_EQ(SettingStore(folder.path / "gone").GetInt("gold"), 1) << "the old folder is no longer locked";
    EXPECT_THAT(ErrorOf([&] { SettingStore second(saves); }), HasSubstr("another copy"));
    store.SetInt("gold", 3);
    EXPECT_EQ(LogOf([&] { EXPECT_TRUE(store.Save()); }), "") << "said once";
}

// A failure to read the folder's names as the start tidies it is the save folder's fault, and leaves it unlocked.
TEST_F(Settings, AFolderWhoseNamesCantBeReadIsRefusedAndLeftUnlocked)
{
    std::filesystem::create_directories(folder.path / "settings.json.probe"); // left in the way, to be set aside
    listingFails = EIO;
    std::optional<Engine::StopReason> reason;
    try {
        SettingStore store(folder.path);
    } catch (const Engine::StopError& error) {
        reason = error.reason;
    }
    listingFails = 0;
    EXPECT_EQ(reason, Engine::StopReason::SaveFolder);
    LogOf([&] { SaveGold(1); });
    EXPECT_EQ(LoadGold(), 1) << "no descriptor was left holding the lock";
}

// The file before the backup is the backup's own moment before only where the backup says so. A copy that an older
// build left there, which kept two files and played on, is taken only with its place unknown, for the player to be told
// its age.
TEST_F(Settings, TheFileBeforeTheBackupKnowsItsPlace)
{
    const std::string earlier = SaveOf({{"gold", int64_t{1}}});
    const auto followed = [&](int64_t gold) {
        return Engine::SaveText({{"gold", gold}}, Engine::FingerprintOf(earlier));
    };
    const struct {
        const char* what;
        std::string backup;
        bool placeUnknown;
    } cases[] = {
        {"a backup of this build that followed it", followed(2), false},
        {"a backup of this build that followed another", Engine::SaveText({{"gold", int64_t{2}}}, 12345), true},
        {"a backup of the build before", R"({"gold": 2, )", true},
    };
    for (const auto& in : cases) {
        SCOPED_TRACE(in.what);
        ScratchFolder saves;
        saves.Write("settings.json", "{\"gold\": 3");
        std::string damaged = in.backup; // its gold no longer what its list says, which still reads
        damaged.replace(damaged.rfind('2'), 1, "7");
        saves.Write("settings.json.bak", damaged);
        saves.Write("settings.json.prev", earlier);
        std::optional<SettingStore> store;
        LogOf([&] { store.emplace(saves.path); });
        EXPECT_EQ(store->Loaded().outcome, Engine::SaveOutcome::FromEarlier);
        EXPECT_EQ(store->GetInt("gold"), 1);
        EXPECT_EQ(store->Loaded().placeUnknown, in.placeUnknown);
    }

    // Each write says which moment it followed.
    SaveGold(1);
    SaveGold(2);
    SaveGold(3);
    const auto files = Engine::ReadSaveFolder(folder.path, {});
    EXPECT_EQ(files[Engine::TheFile].follows, files[Engine::TheBackup].print);
    EXPECT_EQ(files[Engine::TheBackup].follows, files[Engine::TheEarlier].print);
    EXPECT_TRUE(files[Engine::TheFile].print.has_value());
}

// A damaged backup beside a missing file is kept aside at the first write, and the earlier file takes its name: it
// never moves on to the oldest name, where the next writes would replace it unseen.
TEST_F(Settings, ADamagedBackupNeverMovesOnToTheOldestName)
{
    std::string damaged = SaveOf({{"gold", int64_t{2}}});
    damaged.replace(damaged.rfind('2'), 1, "7");
    folder.Write("settings.json.bak", damaged);
    folder.Write("settings.json.prev", SaveOf({{"gold", int64_t{1}}}));
    std::optional<SettingStore> store;
    LogOf([&] { store.emplace(folder.path); });
    ASSERT_EQ(store->Loaded().outcome, Engine::SaveOutcome::FromEarlier);
    LogOf([&] {
        for (int gold = 3; gold <= 6; ++gold) {
            store->SetInt("gold", gold);
            ASSERT_TRUE(store->Save());
        }
    });
    EXPECT_EQ(folder.Read("settings.json.damaged-1"), damaged);
    for (const char* name : Engine::SaveFileNames)
        EXPECT_NE(folder.Read(name), damaged) << name;
}

// The game never writes a moment without any of the game once it has begun: such a file, whole as it may read, is
// passed over and kept aside while any other holds some, whichever files they are.
TEST_F(Settings, AFileWithoutTheGameIsNoMomentWhileAnotherHoldsSome)
{
    const Engine::SaveSchema schema({{.key = "gold", .game = true}, {.key = "Setting.Language"}});
    const std::string game = SaveOf({{"gold", int64_t{5854}}, {"Setting.Language", std::string("English")}});
    const struct {
        const char* what;
        std::string file, backup;
    } cases[] = {
        {"both empty", "{}", "{}"},
        {"both settings alone", R"({"Setting.Language": "English"})", R"({"Setting.Language": "English"})"},
        {"a checksum list of nothing in the file", R"({"Save.Checksums": "{}"})", ""},
        {"a checksum list of nothing in both", R"({"Save.Checksums": "{}"})", R"({"Save.Checksums": "{}"})"},
    };
    for (const auto& in : cases) {
        SCOPED_TRACE(in.what);
        ScratchFolder saves;
        saves.Write("settings.json", in.file);
        saves.Write("settings.json.bak", in.backup.empty() ? game : in.backup);
        saves.Write("settings.json.prev", game);
        std::optional<SettingStore> store;
        LogOf([&] { store.emplace(saves.path, schema); });
        EXPECT_EQ(store->GetInt("gold"), 5854);
        EXPECT_NE(store->Loaded().outcome, Engine::SaveOutcome::AsSaved);
        LogOf([&] { EXPECT_TRUE(store->Save()); });
        EXPECT_EQ(saves.Read("settings.json.damaged-1"), in.file) << "kept aside";
    }
}

// Once the game has written a record it writes it ever after: a file that lacks one that an older file holds is
// damaged, though its own checksum list names only what it holds. A setting is no such record: a new game after a loss
// writes only the settings that it changes.
TEST_F(Settings, AFileThatLacksARecordOfAnOlderOneIsDamagedWhateverItsListSays)
{
    const Engine::SaveSchema schema(
        {{.key = "gold", .game = true}, {.key = "story", .game = true}, {.key = "Setting.Language"}});
    const std::string older =
        SaveOf({{"gold", int64_t{5854}}, {"story", int64_t{3}}, {"Setting.Language", std::string("English")}});
    struct Case {
        const char* what;
        std::string file;
        int gold, story;
        bool keptAside;
    };
    for (const Case& in : {
             Case{"the story left out, and the list cut to match",
                  SaveOf({{"gold", int64_t{5855}}, {"Setting.Language", std::string("English")}}), 5854, 3, true},
             Case{"a setting left out", SaveOf({{"gold", int64_t{5855}}, {"story", int64_t{4}}}), 5855, 4, false},
         }) {
        SCOPED_TRACE(in.what);
        ScratchFolder saves;
        saves.Write("settings.json", in.file);
        saves.Write("settings.json.bak", older);
        std::optional<SettingStore> store;
        LogOf([&] { store.emplace(saves.path, schema); });
        EXPECT_EQ(store->GetInt("gold"), in.gold);
        EXPECT_EQ(store->GetInt("story"), in.story);
        LogOf([&] { EXPECT_TRUE(store->Save()); });
        EXPECT_EQ(saves.Has("settings.json.damaged-1"), in.keptAside);
    }
}

namespace {

/// What damage leaves at a name.
struct Damage {
    const char* what;
    std::function<void(const std::filesystem::path&)> to;
    size_t copies; ///< kept of the file and the backup so damaged: none where nothing is left, one of two alike
};

const Damage Damages[] = {
    {"a digit flipped",
     [](const auto& name) {
         std::string text = Engine::ReadFile(name);
         const size_t gold = text.find("\"gold\": ") + 8;
         text[gold] = text[gold] == '9' ? '8' : static_cast<char>(text[gold] + 1);
         std::ofstream(name) << text;
     },
     2},
    {"cut short", [](const auto& name) { std::filesystem::resize_file(name, std::filesystem::file_size(name) / 2); },
     2},
    {"emptied", [](const auto& name) { std::filesystem::resize_file(name, 0); }, 1},
    {"removed", [](const auto& name) { std::filesystem::remove(name); }, 0},
    {"a folder in its place",
     [](const auto& name) {
         std::filesystem::remove(name);
         std::filesystem::create_directory(name);
     },
     0},
    {"a link to nowhere in its place",
     [](const auto& name) {
         std::filesystem::remove(name);
         std::filesystem::create_symlink(name.string() + ".gone", name);
     },
     0},
};

} // namespace

// The start after a recovery goes on from the file that the recovery wrote, whatever the files that it passed over
// held: here the backup was the first write with the side story, which the moment before it lacks. Each damaged file
// is kept once, and the folder then holds three moments of its own again.
TEST_F(Settings, ARecoveryStaysRecoveredAtEveryStartAfterIt)
{
    const Engine::SaveSchema schema(
        {{.key = "gold", .game = true}, {.key = "story", .game = true}, {.key = "side", .game = true}});
    for (const Damage& damage : Damages) {
        SCOPED_TRACE(damage.what);
        ScratchFolder saves;
        {
            SettingStore store(saves.path, schema);
            store.SetInt("story", 1);
            store.SetInt("gold", 1);
            ASSERT_TRUE(store.Save());
            store.SetInt("side", 1); // the side story begins
            store.SetInt("gold", 2);
            ASSERT_TRUE(store.Save());
            store.SetInt("gold", 3);
            ASSERT_TRUE(store.Save());
        }
        for (const char* name : {"settings.json", "settings.json.bak"})
            damage.to(saves.path / name);

        std::optional<SettingStore> store;
        LogOf([&] { store.emplace(saves.path, schema, true); });
        ASSERT_EQ(store->Loaded().outcome, Engine::SaveOutcome::FromEarlier);
        EXPECT_EQ(store->GetInt("gold"), 1);
        store->StartWriting(); // the recovery is written at once, and the player quits
        EXPECT_EQ(store->KeptAside(), static_cast<int>(damage.copies));
        store.reset();
        const auto copiesIn = [&] {
            std::set<std::string> copies;
            std::ranges::copy_if(NamesIn(saves.path), std::inserter(copies, copies.end()),
                                 [](const std::string& name) { return name.find(".damaged-") != std::string::npos; });
            return copies;
        };
        const std::set<std::string> kept = copiesIn();
        EXPECT_EQ(kept.size(), damage.copies);

        for (int start = 0; start < 12; ++start) {
            SCOPED_TRACE(testing::Message() << "start " << start + 2);
            EXPECT_EQ(LogOf([&] { store.emplace(saves.path, schema, true); }), "")
                << "nothing is damaged or passed over";
            EXPECT_EQ(store->Loaded().outcome, Engine::SaveOutcome::AsSaved);
            EXPECT_EQ(store->GetInt("gold"), start == 0 ? 1 : 10 + start);
            store->StartWriting();
            store->SetInt("gold", 11 + start);
            EXPECT_TRUE(store->SaveLast());
            store.reset();
            EXPECT_EQ(copiesIn(), kept) << "nothing is kept aside again, and no copy is lost";
        }
        EXPECT_THAT(MomentsIn(saves.path, schema), testing::ElementsAre(22, 21, 20));
    }

    // The build before left the damaged backup where it was after its recovery, and said that its file followed it.
    ScratchFolder saves;
    const std::string earlier = SaveOf({{"gold", int64_t{1}}, {"story", int64_t{1}}});
    std::string backup = Engine::SaveText({{"gold", int64_t{2}}, {"story", int64_t{1}}, {"side", int64_t{1}}},
                                          Engine::FingerprintOf(earlier));
    backup.replace(backup.find("\"gold\": 2"), 9, "\"gold\": 7");
    saves.Write("settings.json",
                Engine::SaveText({{"gold", int64_t{10}}, {"story", int64_t{1}}}, Engine::FingerprintOf(backup)));
    saves.Write("settings.json.bak", backup);
    saves.Write("settings.json.prev", earlier);
    std::optional<SettingStore> store;
    LogOf([&] { store.emplace(saves.path, schema); });
    EXPECT_EQ(store->Loaded().outcome, Engine::SaveOutcome::AsSaved) << "a damaged file is no measure of a newer one";
    EXPECT_EQ(store->GetInt("gold"), 10);
}

// A player may keep the save elsewhere, a synced folder say, and link it in: the game reads it with every rule of a
// file, and writes where it leads, replacing that file in one step as it does its own. The backups stay in the folder.
TEST_F(Settings, ASaveLinkedInIsReadAndWrittenWhereItLeads)
{
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links ? "links" : "a system without links");
        noLinks = !links;
        ScratchFolder saves, synced;
        synced.Write("lumbrook.json", SaveOf({{"gold", int64_t{7}}}));
        std::filesystem::create_symlink(synced.path / "lumbrook.json", saves.path / "settings.json");
        for (int gold = 8; gold <= 10; ++gold) {
            std::optional<SettingStore> store;
            EXPECT_EQ(LogOf([&] { store.emplace(saves.path); }), "");
            EXPECT_EQ(store->Loaded().outcome, Engine::SaveOutcome::AsSaved);
            EXPECT_EQ(store->GetInt("gold"), gold - 1);
            store->SetInt("gold", gold);
            ASSERT_TRUE(store->Save());
        }
        EXPECT_TRUE(std::filesystem::is_symlink(saves.path / "settings.json"));
        EXPECT_THAT(MomentsIn(saves.path), testing::ElementsAre(10, 9, 8));
        EXPECT_THAT(NamesIn(synced.path), testing::ElementsAre("lumbrook.json")) << "nothing left beside it";
        EXPECT_FALSE(std::filesystem::is_symlink(saves.path / "settings.json.bak"));

        // Damaged where it leads, it is kept aside and replaced by a whole moment, never emptied or taken away.
        const std::string damaged = "{\"gold\": 1";
        synced.Write("lumbrook.json", damaged);
        std::optional<SettingStore> store;
        EXPECT_THAT(LogOf([&] { store.emplace(saves.path, Engine::SaveSchema(), true); }),
                    HasSubstr("continuing from the backup"));
        EXPECT_EQ(store->GetInt("gold"), 9);
        LogOf([&] { store->StartWriting(); });
        store.reset();
        EXPECT_EQ(saves.Read("settings.json.damaged-1"), damaged);
        EXPECT_EQ(Lumbrook::SaveFiles::ValuesOf(synced.Read("lumbrook.json")).at("gold"),
                  Engine::SavedValue(int64_t{9}));
        EXPECT_TRUE(std::filesystem::is_symlink(saves.path / "settings.json"));
        EXPECT_THAT(MomentsIn(saves.path), testing::ElementsAre(9, 9, 8)) << "the backup's moment goes on as it was";
    }
}

// A moment is told by its own time, which a copy keeps wherever it is put: this build's files say when they were
// written, and the build before's records say the day they were played on.
TEST_F(Settings, AMomentIsDatedByItsOwnTime)
{
    const Engine::LocalTime now = Engine::LocalTimeOf(std::time(nullptr));
    const Engine::LocalTime dayOne = now - 9 * Engine::SecondsPerDay - 3600; // nine days before, in the afternoon
    Engine::SaveSchema schema({{.key = "gold", .game = true}, {.key = "played"}});
    schema.playedAt = [](const Engine::SavedValues& values) -> std::optional<Engine::LocalTime> {
        const auto played = values.find("played");
        return played == values.end() ? std::nullopt : std::optional(std::get<int64_t>(played->second));
    };
    const struct {
        const char* what;
        std::string earlier;
        std::optional<Engine::LocalTime> time;
    } cases[] = {
        {"a copy of this build's", Engine::SaveText({{"gold", int64_t{1}}}, std::nullopt, dayOne), dayOne},
        {"a copy of the build before's, played on an earlier day",
         R"({"gold": 1, "played": )" + std::to_string(dayOne) + "}", dayOne},
        {"a file of the build before's, played today", R"({"gold": 1, "played": )" + std::to_string(now - 60) + "}",
         std::nullopt},
    };
    for (const auto& in : cases) {
        SCOPED_TRACE(in.what);
        ScratchFolder saves;
        saves.Write("settings.json", "{\"gold\": 3");
        saves.Write("settings.json.bak", "{\"gold\": 2");
        saves.Write("settings.json.prev", in.earlier); // put there by hand a minute ago
        std::optional<SettingStore> store;
        LogOf([&] { store.emplace(saves.path, schema); });
        const auto& loaded = store->Loaded();
        ASSERT_EQ(loaded.outcome, Engine::SaveOutcome::FromEarlier);
        ASSERT_TRUE(loaded.time.has_value());
        if (in.time) {
            EXPECT_EQ(*loaded.time, *in.time);
            EXPECT_TRUE(loaded.dated) << "long before the newest file's";
        } else {
            EXPECT_NEAR(static_cast<double>(*loaded.time), static_cast<double>(now), 5) << "the file's own time";
        }
    }

    // The newest time that any file tells is the measure, though the newest file's own be set back.
    ScratchFolder saves;
    const std::string earlier = Engine::SaveText({{"gold", int64_t{1}}}, std::nullopt, now - 7200);
    std::string backup = Engine::SaveText({{"gold", int64_t{2}}}, Engine::FingerprintOf(earlier), now);
    backup.replace(backup.find("\"gold\": 2"), 9, "\"gold\": 7");
    saves.Write("settings.json", "");
    saves.Write("settings.json.bak", backup);
    saves.Write("settings.json.prev", earlier);
    const timespec monthAgo[2] = {{std::time(nullptr) - 30 * 86400, 0}, {std::time(nullptr) - 30 * 86400, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (saves.path / "settings.json").c_str(), monthAgo, 0), 0);
    {
        std::optional<SettingStore> store;
        LogOf([&] { store.emplace(saves.path, schema); });
        EXPECT_EQ(store->Loaded().time, now - 7200);
        EXPECT_FALSE(store->Loaded().placeUnknown);
        EXPECT_TRUE(store->Loaded().dated);
    }

    // Each write says when it was written, by the store's clock.
    Engine::SimulatedClock gameClock(Engine::DateTime{2027, 3, 11, 7, 52});
    {
        SettingStore store(folder.path, {}, false, &gameClock);
        store.SetInt("gold", 1);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(Engine::ReadSaveFolder(folder.path, {})[Engine::TheFile].written, gameClock.LocalSeconds());
}

// Keeping a copy of a damaged file is worth less than the new moment: where no copy can be had, the write goes on and
// says so, and the notice says no copy is kept.
TEST_F(Settings, KeepingACopyNeverFailsAWrite)
{
    SaveGold(1);
    SaveGold(2);
    folder.Write("settings.json", "{\"gold\": 2");
    noLinks = true;
    noRoomFor = ".damaged-";
    std::optional<SettingStore> store;
    LogOf([&] { store.emplace(folder.path); });
    store->SetInt("gold", 3);
    EXPECT_THAT(LogOf([&] { EXPECT_TRUE(store->Save()); }), HasSubstr("can't keep a copy"));
    EXPECT_EQ(store->KeptAside(), 0);
    store.reset();
    EXPECT_FALSE(folder.Has("settings.json.damaged-1"));
    EXPECT_THAT(MomentsIn(folder.path), testing::ElementsAre(3, 1, -1));
}

// Where the system has no links, copies stand in for them, and each is on the disk before the names move on: a power
// cut can't leave an empty backup or an empty copy of a damaged file.
TEST_F(Settings, ACopyThatStandsInForALinkIsSynced)
{
    noLinks = true;
    SaveGold(1);
    SaveGold(2);
    folder.Write("settings.json", "{\"gold\": 2");
    noteSyncs = true;
    LogOf([&] { SaveGold(3); }); // the damaged file is copied aside
    LogOf([&] { SaveGold(4); }); // and the file is copied to become the backup
    noteSyncs = false;
    EXPECT_THAT(synced, testing::IsSupersetOf({"settings.json.damaged-1", "settings.json.old"}));
    EXPECT_EQ(folder.Read("settings.json.damaged-1"), "{\"gold\": 2");
    EXPECT_THAT(MomentsIn(folder.path), testing::ElementsAre(4, 3, 1));
}

// A link that leads to another file of the folder would put one moment at two names: it is in the way, and set aside.
TEST_F(Settings, ALinkToAFileOfTheFolderIsSetAside)
{
    for (int gold = 1; gold <= 3; ++gold)
        SaveGold(gold);
    std::filesystem::remove(folder.path / "settings.json");
    std::filesystem::create_symlink("settings.json.bak", folder.path / "settings.json");
    for (int gold = 4; gold <= 6; ++gold)
        LogOf([&] { SaveGold(gold); });
    EXPECT_THAT(MomentsIn(folder.path), testing::ElementsAre(6, 5, 4));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path / "settings.json.stray-1"));
}

// A file that a link leads to is never lost: where no copy of it can be kept, on another disk without room or larger
// than any save, the link itself goes aside and the file stays as it was.
TEST_F(Settings, AFileThatALinkLeadsToAndThatCantBeCopiedIsLeftAsItIs)
{
    SaveGold(1);
    SaveGold(2);
    ScratchFolder elsewhere;
    const std::string notes(Engine::MostSaveBytes + 1, 'n');
    elsewhere.Write("notes.txt", notes);
    std::filesystem::remove(folder.path / "settings.json");
    std::filesystem::create_symlink(elsewhere.path / "notes.txt", folder.path / "settings.json");
    noLinks = true; // as across two disks
    std::optional<SettingStore> store;
    LogOf([&] { store.emplace(folder.path, Engine::SaveSchema(), true); });
    EXPECT_EQ(store->GetInt("gold"), 1) << "the backup's";
    LogOf([&] { store->StartWriting(); });
    store.reset();
    EXPECT_EQ(elsewhere.Read("notes.txt"), notes);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path / "settings.json.stray-1"));
    EXPECT_FALSE(std::filesystem::is_symlink(folder.path / "settings.json"));
    EXPECT_EQ(LoadGold(), 1);
}

// Where the file's copy that would become the backup finds no room, the write fails before any name has moved.
TEST_F(Settings, AWriteThatFindsNoRoomForTheBackupMovesNoName)
{
    for (int gold = 1; gold <= 3; ++gold)
        SaveGold(gold);
    noLinks = true;
    noRoomFor = ".old";
    {
        SettingStore store(folder.path);
        store.SetInt("gold", 4);
        EXPECT_THAT(LogOf([&] { EXPECT_FALSE(store.Save()); }), HasSubstr("No space left"));
        noRoomFor = nullptr;
    }
    EXPECT_THAT(NamesIn(folder.path), testing::ElementsAre("settings.json", "settings.json.bak", "settings.json.prev"));
    EXPECT_THAT(MomentsIn(folder.path), testing::ElementsAre(3, 2, 1));
}
