// A test of the whole game: say what is given, Launch, then play through `game` and look at what a player would see.
#pragma once

#include "data/GameSetting.h"
#include "drive/Driver.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/runtime/DataTable.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace Lumbrook {

class GameTest : public testing::Test {
protected:
    /// A player who has finished the guide, on the real content.
    GameTest();
    /// Fails the test if the game logged anything that ExpectLog didn't ask for.
    ~GameTest() override;

    /// Forgets everything given so far.
    void GivenNewPlayer() { settings.clear(); }
    /// A saved record, as a value or as JSON text.
    void Given(const std::string& key, const std::string& text) { settings[key] = text; }
    template <HasFields Record>
    void Given(const std::string& key, const Record& record)
    {
        Given(key, ToJson(record));
    }

    /// Adds rows to a table, in place of any with the same ids.
    template <class Row>
    void GivenRows(std::vector<Row> rows)
    {
        const DataTable<Row> real(ReadFile(options.assetFolder / TablePath<Row>()), Row::TableName);
        std::vector<Row> all = real.All();
        for (const Row& row : rows) {
            const auto same = std::ranges::find(all, row.Id, &Row::Id);
            (same == all.end() ? all.emplace_back() : *same) = row;
        }
        GivenTable(all);
    }

    /// Replaces a whole table.
    template <class Row>
    void GivenTable(const std::vector<Row>& rows)
    {
        ByteWriter writer;
        for (const Row& row : rows)
            writer.WriteRow(row);
        GivenAsset(TablePath<Row>(), writer.Bytes(), static_cast<int>(rows.size()));
    }

    /// Replaces a file of the Assets folder, such as "GameMain/Map/CheckerBoard.asset", as the asset builder would, or
    /// with no content removes it. A table gives its rows.
    void GivenAsset(const std::filesystem::path& path, const std::optional<std::string>& content,
                    std::optional<int> rows = {});
    /// Replaces the bytes of a file and nothing else, as a damaged install would.
    void GivenDamagedAsset(const std::filesystem::path& path, const std::string& content);

    /// Puts the file and its backup in the save folder as all there is, with no moment before the backup: a folder of
    /// the build before, or one whose third file is damaged too. Launch starts from them.
    void GivenTwoFiles(const std::string& file, const std::string& backup);

    /// Starts the game and plays until the splash has gone.
    void Launch();
    /// Quits in order, lets time pass, and does the same again.
    void Relaunch(int64_t secondsLater = 0);
    /// As if the process were killed now.
    void CrashAndRelaunch();
    /// From the map to the main board, until the curtain has gone.
    void EnterBoard();

    /// Plays until the condition holds, and throws if it doesn't in time.
    void WaitUntil(const std::function<bool()>& condition, double mostSeconds = 20);
    /// Until a scene's own procedure runs and no curtain is left.
    void WaitForScene();
    /// Clicks, and gives what follows a moment to open.
    void Click(std::string_view path);

    static bool IsOpen(std::string_view formClass);
    static bool Shows(std::string_view text);
    bool Heard(std::string_view sound) const;
    /// What the action writes to standard error.
    std::string ExpectLog(const std::function<void()>& action);

    ScratchFolder folder;
    Driver::Options options;
    std::optional<Driver> game;

private:
    template <class Row>
    static std::filesystem::path TablePath()
    {
        return fmt::format("GameMain/DataTables/{}.bytes", Row::TableName);
    }
    /// A copy of the Assets folder, made of links, that a test may change.
    void OwnAssets();

    std::map<std::string, std::string> settings;
    int expectedLines = loggedLines;
};

} // namespace Lumbrook
