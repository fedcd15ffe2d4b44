/*
 * Spoils a scratch copy of the real content, one place at a time, and expects the content check to
 * name the spoiled line and the reason. Two tests go through lists of single-cell edits, for the
 * tables and for the opening board, by way of ExpectComplaint. The last replaces whole files by
 * way of ProblemsWith, which runs the check and puts the old text back. The cases lean on rows of
 * the real content, so a change there can call for new values here.
 */
#include "assets/check/Check.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Assets {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// Breaks a copy of the real content, one cell or one file at a time.
class ContentCheckTest : public testing::Test {
protected:
    ContentCheckTest()
    {
        std::filesystem::copy(LUMBROOK_CONTENT, content, std::filesystem::copy_options::recursive);
        Problems ignored;
        // Read once and shared by all the checks of a test, so a change made to a drawing after
        // this point goes unseen.
        art = Art::Read(content / "art", ignored);
    }

    std::vector<std::string> ProblemsWith(const Path& file, std::string_view text) const
    {
        const std::string original = exists(content / file) ? Engine::ReadFile(content / file) : "";
        WriteAtomically(content / file, text);
        Problems problems;
        CheckContent(content, art, problems);
        // Put back before the next case, so that breaks don't pile up and a complaint belongs to
        // its own edit.
        WriteAtomically(content / file, original);
        return problems.Lines();
    }

    /// Puts the value in one cell of a file of rows, and expects the complaint about that line.
    void ExpectComplaint(const std::string& file, auto split, auto findCell, std::string_view value,
                         const std::string& complaint) const
    {
        const std::string original = Engine::ReadFile(content / file);
        std::string text;
        std::string where;
        for (int number = 1; const auto line : Engine::SplitLines(original)) {
            // The cells are views into the original text, which has to stay unchanged while the
            // new one is put together.
            std::vector<std::string_view> cells = split(line);
            // Comments and blank lines are kept whole and not shown to findCell, which can thus
            // count rows or take its first call for the header. They still count towards the line
            // number.
            if (line.empty() || line.starts_with('#'))
                cells = {line};
            else if (std::string_view* cell = findCell(cells)) {
                *cell = value;
                where = fmt::format("{}:{}: ", file, number);
            }
            text += fmt::format("{}\n", fmt::join(cells, "\t"));
            ++number;
        }
        // If no row matched, the text would be unbroken and the check would have nothing to find,
        // so this fails first and says which case is stale.
        ASSERT_NE(where, "") << "no such cell for: " << complaint;
        // Both parts have to be in one and the same problem: the right reason on another line
        // doesn't count.
        EXPECT_THAT(ProblemsWith(file, text), Contains(AllOf(HasSubstr(where), HasSubstr(complaint))));
    }

    ScratchFolder scratch;
    // Declared after the scratch folder, since it is built from it.
    const Path content = scratch / "content";
    Art art;
};

TEST_F(ContentCheckTest, BlamesTheRowThatBreaksARule)
{
    // The id picks the row by its old value, even where the Id itself is changed: Level 50 becomes
    // 500, and the check then asks for row 499.
    const struct {
        std::string table, id, column, value, complaint;
    } cases[] = {
        {"Item", "1202", "MergeId", "1204", "the chain is broken"},
        {"Item", "1202", "Level", "3", "plus its Level"},
        {"Item", "1202", "Name", "Nameless", "no text 'Nameless'"},
        {"Item", "1202", "Image", "UI_icon_gold", "no sprite 'UI_icon_gold' in GameSpriteAtlas"},
        {"Item", "1202", "Type", "2", "no ResBox row 1202"},
        {"Item", "1202", "Type", "5", "the currency that it pays"},
        {"Item", "1207", "Type", "3", "stay below level 7"},
        {"ResBox", "1105", "DropId_1", "999", "no Item row 999"},
        {"ResBox", "1104", "MinDropNum", "2", "the opening lesson's generator"},
        {"Chest", "2601", "MayDrop", "1101", "expected item-weight"},
        {"SpecialBox", "2501", "ChangeId", "1201", "no ResBox row 1201"},
        {"TaskMain", "2", "Item1", "4201", "can't make 4201"},
        {"TaskMain", "1", "NextOrder1", "0", "orders run out here"},
        {"TaskDaily", "1", "Item1", "2301", "can't make 2301"},
        {"TaskDaily", "1", "ItemNum1", "2", "one of each"},
        {"TaskDaily", "1", "Level", "1", "a band needs two orders"},
        {"TaskTreasure", "1", "Item1", "1208", "no Item row 1211"},
        {"TaskTreasure", "2", "Level", "0", "should ascend"},
        {"BranchTask", "201", "Item1", "4202", "can't make 4202"},
        {"TaskActivity", "1002", "CashNum", "9", "between 1 and 9"},
        {"Level", "1", "Exp", "1", "level 2 should come"},
        {"Level", "50", "RewardItem_1", "32", "must be given as an item"},
        {"Level", "50", "Id", "500", "no row 499"},
        {"BranchLevel", "101", "Reward", "4203", "of no use"},
        {"Lottery", "8", "Probability", "1", "only the grand prize"},
        {"RewardTreasure", "1001", "Image", "Blank", "no sprite 'Blank'"},
        {"Shop", "201", "ItemId", "1201", "whichever board is open"},
        {"Shop", "601", "PriceType", "0", "in that order"},
        {"Task", "1", "NeedStar", "99", "order 1 should pay for task 1"},
        {"Task", "50", "RewardItem", "1201", "nothing pays it"},
        {"Task", "50", "NextTask3", "2", "task 2 is already opened"},
        {"Task", "50", "Id", "500", "never leads to this task"},
        {"Task", "10001", "Id", "10009", "no Item row 30009"},
        {"Talk", "1001", "Next", "1001", "never ends"},
        {"Sound", "1000", "AssetName", "UI_Click", "no effect 'UI_Click'"},
        {"Music", "1", "AssetName", "Hush", "no score 'Hush'"},
    };
    for (const auto& edit : cases) {
        // Filled by the first call, which gets the header row, and found anew for each case, as
        // the tables differ in their columns.
        std::optional<size_t> column;
        const auto findCell = [&](std::vector<std::string_view>& cells) {
            if (!column)
                column = std::ranges::find(cells, edit.column) - cells.begin();
            return cells[0] == edit.id ? &cells.at(*column) : nullptr;
        };
        ExpectComplaint(
            "tables/" + edit.table + ".tsv", [](auto line) { return Engine::Split(line, '\t'); }, findCell, edit.value,
            edit.complaint);
    }
}

TEST_F(ContentCheckTest, PlaysTheOpeningLesson)
{
    const struct {
        // Both count from 0, with comments and blank lines left out of the rows, and the
        // complaints name a place the same way.
        int row, col;
        std::string cell, complaint;
    } cases[] = {
        {4, 2, "1101n", "(4,2) to be a free piece"},
        {4, 4, "1102", "(4,4) to be under a net"},
        {5, 4, "1102n", "(5,4) not to offer 1102 another merge"},
        {3, 4, "1103p", "(3,4) not to offer 1103 another merge"}, // the merge beside it opens the box
        {6, 3, ".", "(6,3) to be filled"},
        {3, 3, "1203n", "(3,3) to hold 1202"},
        {4, 1, "1203", "before order 1 can be delivered"},
        {0, 1, "999p", "no Item row 999"},
    };
    for (const auto& edit : cases) {
        // Starts again for each case and goes up by one with each line of cells, whether it
        // matches or not.
        int row = 0;
        const auto findCell = [&](auto& cells) { return row++ == edit.row ? &cells.at(edit.col) : nullptr; };
        ExpectComplaint("layouts/CheckerBoard.txt", Engine::SplitWords, findCell, edit.cell, edit.complaint);
    }
}

TEST_F(ContentCheckTest, ChecksWhatTheMapAndTheRigsName)
{
    const auto map = ProblemsWith("layouts/Map.xml", R"(<map>
        <area id="1"><task id="1" at="0 0"/>
          <task id="2" at="0 0"><done sprite="item_1201" at="0 0" removeWith="777"/></task></area>
        <sister task="33" at="0 0"/></map>)");
    for (const char* complaint : {"Map.xml:1: task 1 should open a way", "Map.xml:1: there is no <boy>",
                                  "Map.xml:3: there is no sprite 'item_1201'", "Map.xml:3: there is no Task row 777",
                                  "Map.xml:4: a companion's first point", "Map.xml:4: a companion's last point",
                                  "has no point on the map", "changes nothing on the map"})
        EXPECT_THAT(map, Contains(HasSubstr(complaint)));

    const auto rig = ProblemsWith("rigs/Emily.xml", R"(<rig><bone name="head" sprite="hat"/>
        <animation name="Nod" length="1"><sprite bone="neck">0:none 0.5:wig</sprite></animation></rig>)");
    for (const char* complaint : {"Emily.xml:1: there is no sprite 'hat'", "Emily.xml:2: there is no bone 'neck'",
                                  "Emily.xml:2: there is no sprite 'wig'"})
        EXPECT_THAT(rig, Contains(HasSubstr(complaint)));
}

} // namespace
} // namespace Assets
