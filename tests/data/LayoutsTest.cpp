/*
 * Feeds small hand-written layouts to the two parsers, the text board and the XML map, and checks
 * both what they build and how they complain. Errors must begin with the name given to Parse and
 * the line at fault, as that is how a designer finds the mistake. The last test runs the map
 * parser on the game's real content.
 */
#include "data/CheckerObjectInfo.h"
#include "data/MapObjectInfo.h"
#include "engine/core/Files.h"
#include "support/Faults.h"

#include <gmock/gmock.h>

using namespace Lumbrook;
using Engine::Vec3;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

CheckerObjectInfo BoardEndingIn(std::string_view lastRow)
{
    std::string text;
    for (int row = 0; row < 8; ++row)
        text += ". . . . . . .\n";
    return CheckerObjectInfo::Parse(text.append(lastRow), "board");
}

} // namespace

TEST(Layouts, ABoardIsReadRowByRow)
{
    // Double spaces, a tab and a carriage return all count as mere separators. A trailing n or p
    // on an item sets its type.
    const auto cells = BoardEndingIn("L 1101  1102n\t1103p . . .\r\n").Checkers;
    ASSERT_EQ(cells.size(), 63u);
    // The last row starts at index 8 * 7 = 56, so a span from 55 also takes in the final cell of
    // the row above.
    EXPECT_THAT(std::span(cells).subspan(55, 5),
                testing::ElementsAre(
                    CheckerObjectAttr{0, CheckerType::NormalChecker}, CheckerObjectAttr{0, CheckerType::Locked},
                    CheckerObjectAttr{1101, CheckerType::NormalChecker},
                    CheckerObjectAttr{1102, CheckerType::SpiderNet}, CheckerObjectAttr{1103, CheckerType::PaperBox}));

    EXPECT_EQ(ErrorOf([] { BoardEndingIn(""); }), "board: expected 9 rows, found 8");
    EXPECT_EQ(ErrorOf([] { BoardEndingIn(". ."); }), "board:9: expected 7 cells, found 2");
    EXPECT_EQ(ErrorOf([] { BoardEndingIn(". . . n . . ."); }), "board:9: expected '.', 'L' or an item, found 'n'");
}

TEST(Layouts, TheMapSortsPiecesByStageAndGivesThemDepth)
{
    const auto map = MapObjectInfo::Parse(R"(<map>
        <area id="1"><task id="2" at="-1 3">
            <start sprite="weeds" at="0 -0.5" flat="true"/>
            <done sprite="well" at="1 2" removeWith="9"/>
            <done effect="EffectMax" at="0 0"/>
        </task></area>
        <way task="2" from="1 2" to="3 4"/> <sister task="33" at="4 6"/> <boy task="33" at="5 7"/> <dig task="2" at="0 -3"/>
    </map>)",
                                          "Map.xml");
    // Depth comes from y: the task at y 3 gets z 3, and the done image at y 2 gets z 2. A flat
    // piece lies 50 further back, so y -0.5 gives 49.5.
    const MapTaskAttr& task = map.Objects.at(0).Tasks.at(0);
    EXPECT_EQ(task.Pos, Vec3(-1, 3, 3));
    EXPECT_EQ(task.StartImages.at(0).Pos, Vec3(0, -0.5f, 49.5f));
    EXPECT_EQ(task.DoneImages.at(0).Pos, Vec3(1, 2, 2));
    EXPECT_EQ(task.DoneImages.at(0).RemoveId, 9);
    EXPECT_EQ(task.DoneEffects.at(0).Name, "EffectMax");
    EXPECT_EQ(map.Ways.at(0).End, Vec3(3, 4, 0));
    EXPECT_EQ(map.Sisters.at(0).Start.x, 4);
    EXPECT_EQ(map.Boys.at(0).Start.x, 5);
    EXPECT_EQ(map.TreasureDots.at(0).TaskId, 2);
}

TEST(Layouts, AMistakeInTheMapNamesItsLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"(<dig task="1" at="0 0"/><dig task="1" at="1 1"/>)", "task 1 has one already"},
        {R"(<area id="1"><task id="1" at="0 0"><start sprite="a" at="0 0" removeWith="2"/></task></area>)",
         "removeWith"},
        {R"(<road/>)", "expected <area>"},
    };
    for (const auto& [element, why] : cases) {
        // The element goes on the second line, so each message must start with Map.xml:2.
        const std::string xml = "<map>\n" + element + "</map>";
        EXPECT_THAT(ErrorOf([&] { MapObjectInfo::Parse(xml, "Map.xml"); }),
                    AllOf(StartsWith("Map.xml:2"), HasSubstr(why)));
    }
}

TEST(Layouts, TheGamesOwnMapLoads)
{
    // Parse fails on a mistake, which fails this test. The check on Ways only rules out a map that
    // came out empty.
    EXPECT_FALSE(MapObjectInfo::Parse(Engine::ReadFile(LUMBROOK_CONTENT "/layouts/Map.xml"), "Map.xml").Ways.empty());
}
