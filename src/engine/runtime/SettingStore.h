// Values by key that outlive the game, kept in settings.json in the save folder.
#pragma once

#include "engine/runtime/SaveMoment.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class Clock;

class SettingStore {
public:
    /// What the start made of the files, for the player to be told: the moment, without its values.
    using LoadReport = SaveMoment;

    /// How often changes are looked for. It leaves the write a second to be on disk within five.
    static constexpr double CheckSeconds = 4;

    /// Called before every write and at every periodic check: the moment to put into the store whatever is kept
    /// outside it, so that a file always shows one moment of the whole game.
    std::function<void()> beforeWrite;

    /// Locks the folder (a StopError if another copy of the game has it, or it can't hold a save) and takes the newest
    /// whole moment of the three files, judging each value as the schema says. With `writesWait`, nothing in the folder
    /// changes until StartWriting. Each file says when it was written by the clock, the system's if none is given.
    explicit SettingStore(const std::filesystem::path& folder, SaveSchema schema = {}, bool writesWait = false,
                          const Clock* clock = nullptr);

    /// Finishes the periodic write that is under way, but doesn't Save.
    ~SettingStore();

    bool Has(std::string_view key) const { return values.contains(key); }

    // A value of another type counts as absent.
    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
    /// Kept as the shortest decimal that reads back as the same float, so that 0.3 isn't saved as 0.30000001192092896.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    /// Returns once everything is on disk. On false the failure has been logged, and Update will try again; or the
    /// writes still wait for the start.
    bool Save();

    /// The same, as the game ends, after which nothing will try again.
    bool SaveLast();

    /// For once the start has decided: from now on the store writes, and a moment that it had to mend or choose from
    /// the backup goes to disk at once.
    void StartWriting();
    bool Writing() const { return writing; }

    /// Call it each frame with the real seconds since the last. It writes changes out without waiting for the disk.
    void Update(double realSeconds);

    const LoadReport& Loaded() const { return loadReport; }
    const SaveSchema& Schema() const { return schema; }

    /// For a run that goes on from this one within the process, as a restart does: the values as they are now, and
    /// the folder as this run left it, unjudged. What the start made of the files was told already.
    void CarryOver();

    /// The reason (an errno value) why the latest write failed; none once one has worked.
    std::optional<int> SaveFailure() const;

    /// When the progress on disk was last made whole: the latest write that worked, else the file that the start read.
    /// What changed since is lost if the game ends while saving fails.
    std::optional<LocalTime> LastWritten() const;

    /// How many of the files that the start passed over the folder holds a copy of, once the first write has set
    /// them aside.
    int KeptAside() const;

    /// For tests that look at the folder or the log: waits for the write under way, if any, to end.
    void AwaitWrite();

    /// For tests of a slow disk: runs on the writing thread before each write.
    void HoldWrites(std::function<void()> hold);

private:
    using Value = SavedValue;
    using Values = SavedValues;
    class Disk;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Gather();

    SaveSchema schema;
    std::unique_ptr<Disk> disk;
    LoadReport loadReport;
    Values values;
    double sinceCheck = 0;
    bool changed = false; ///< since the values were last given to the disk
    bool gathering = false;
    bool writing = true; ///< else the start hasn't decided yet, and nothing may change on disk
};

} // namespace Engine
