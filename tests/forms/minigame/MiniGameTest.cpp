/*
 * Tests the sliding tile game twice over: its rules directly on GameTile with boards set by hand,
 * and the form by real finger movements with the board read back from the pictures on screen. The
 * form's tests have no access to the model, so they rebuild levels and places from sprites and
 * node positions. Pieces start at random, which is why those tests check rules that hold for any
 * board instead of fixed results.
 */
#include "forms/minigame/MiniGameForm.h"
#include "framework/Game.h"
#include "framework/assets/ArtComponent.h"
#include "framework/ui/UIExtension.h"
#include "support/GameTest.h"

namespace Lumbrook {
namespace {

using Line = std::array<int, GameTile::Size>;

/// The tile of the second line that lies `depth` tiles from the side toward which the swipe goes.
std::pair<int, int> TileFromSide(TileDirect direction, int depth)
{
    // With a Size of 4, depth 0 toward Right is index 3 and depth 3 is index 0. Toward Left the
    // depth is the index itself.
    const bool far = direction == TileDirect::Right || direction == TileDirect::Up;
    const int along = far ? GameTile::Size - 1 - depth : depth;
    // A sideways swipe uses row 1 and an upright one column 1. Up counts from the high end, so row
    // numbers grow upward.
    return direction == TileDirect::Left || direction == TileDirect::Right ? std::pair{1, along} : std::pair{along, 1};
}

TEST(GameTile, ALineSlidesAndMergesAlikeInEveryDirection)
{
    // The first number lies at the side swiped toward, and merging starts there: {2, 2, 2, 0}
    // becomes {3, 2, 0, 0}. A merged piece doesn't merge again in the same swipe, so {3, 2, 2, 0}
    // gives {3, 3, 0, 0} and not a single 4.
    const std::pair<Line, Line> cases[] = {
        {{2, 2, 2, 0}, {3, 2, 0, 0}}, {{2, 2, 2, 2}, {3, 3, 0, 0}}, {{3, 2, 2, 0}, {3, 3, 0, 0}},
        {{2, 2, 3, 0}, {3, 3, 0, 0}}, {{0, 1, 0, 1}, {2, 0, 0, 0}}, {{1, 2, 0, 1}, {1, 2, 1, 0}},
        {{1, 2, 1, 0}, {1, 2, 1, 0}},
    };
    Random random(1);
    for (const TileDirect direction : {TileDirect::Left, TileDirect::Right, TileDirect::Up, TileDirect::Down})
        for (const auto& [before, after] : cases) {
            GameTile::Levels levels{};
            for (int depth = 0; depth < GameTile::Size; ++depth) {
                const auto [row, col] = TileFromSide(direction, depth);
                levels[row][col] = before[depth];
            }
            GameTile game(random, levels);
            // Swipe tells whether anything moved. The last case stays as it is, so it must return
            // false.
            EXPECT_EQ(game.Swipe(direction), before != after);

            Line result{};
            for (int depth = 0; depth < GameTile::Size; ++depth) {
                const auto [row, col] = TileFromSide(direction, depth);
                // An empty tile has no Item and leaves the 0 in the result.
                if (const auto& piece = game.GetTile(row, col).Item)
                    result[depth] = piece->Level;
            }
            EXPECT_EQ(result, after) << testing::PrintToString(before) << " toward " << static_cast<int>(direction);
        }
}

TEST(GameTile, IsOverOnlyWhenFullWithoutEqualNeighbours)
{
    Random random(1);
    // Both neighbours of the last corner are 2. A 5 there leaves no move, a 2 can merge, and a 0
    // is a free tile, so the game is over only for the 5.
    GameTile::Levels levels{{{1, 2, 1, 2}, {2, 1, 2, 1}, {1, 2, 1, 2}, {2, 1, 2, 5}}};
    for (const auto& [corner, over] : {std::pair{5, true}, {2, false}, {0, false}}) {
        levels[3][3] = corner;
        EXPECT_EQ(GameTile(random, levels).GameOver(), over) << corner;
    }
}

class MiniGame : public GameTest {
protected:
    /// The picture's level at each place that shows one.
    using Screen = std::map<std::pair<float, float>, int>;

    void SetUp() override
    {
        Launch();
        Open();
    }

    void Open()
    {
        UIExtension::OpenUIForm(UIFormId::MiniGameForm);
        game->Wait(0.5);
    }

    static Node& Views() { return Game::UI().Find<MiniGameForm>()->Root().Get("miniGrids"); }
    static const Sprite* Picture(int level)
    {
        return ArtExtension::GetUISprite(fmt::format("UI_pic_Butterflyhouse_{}", level));
    }

    static Screen Pieces()
    {
        Screen pieces;
        for (const auto& view : Views().Children()) {
            int level = 1;
            // The level isn't on screen as a number, so pictures are tried from level 1 upward
            // until one is the very sprite that the view shows.
            while (view->Active() && view->Get<Image>("GridImage").sprite != Picture(level))
                ++level;
            // The place is the key of the map, so emplace fails when a second piece has the same
            // position.
            if (view->Active() && !pieces.emplace(std::pair{view->position.x, view->position.y}, level).second)
                ADD_FAILURE() << "two pieces lie on one tile";
        }
        return pieces;
    }

    /// A merge keeps this sum, and a new piece adds 2 or 4.
    static int Worth()
    {
        int worth = 0;
        // Two pieces of level 1 count 2 each, and the level 2 piece that they merge into counts 4.
        for (const auto& [place, level] : Pieces())
            worth += 1 << level;
        return worth;
    }

    /// `way` is in window pixels, in which y grows downward.
    void Swipe(Vec2 way, double heldSeconds = 0)
    {
        const Vec2 centre = Driver::PixelOf(Views());
        game->Down(0, centre);
        // The finger travels 100 pixels for each unit: {-1, 0.4} goes 100 to the left and 40 down.
        game->Move(0, centre + way * 100.f);
        game->Wait(heldSeconds);
        game->Up(0);
        game->Wait(0.6);
    }

    // In turn left, up, right and down. The first two lean off their axis, so the larger part of
    // the movement has to decide the direction.
    static constexpr Vec2 Ways[] = {{-1, 0.4f}, {0.4f, -1}, {1, 0}, {0, 1}};
};

TEST_F(MiniGame, IsSwipedToItsEndAndStartsAfresh)
{
    // Holding the finger for 1.1 seconds before lifting it must leave the two starting pieces
    // alone. A swipe that counted would have added or merged something on most boards.
    for (const Vec2 way : Ways)
        Swipe(way, 1.1);
    ASSERT_EQ(Pieces().size(), 2u) << "a slow drag is no swipe";

    // The four ways take turns, so four idle swipes in a row mean that no direction moves anything
    // and the game has ended.
    for (int swipes = 0, idle = 0; idle < 4; ++swipes) {
        ASSERT_LT(swipes, 2000);
        const Screen before = Pieces();
        const int worth = Worth();
        Swipe(Ways[swipes % 4]);
        idle = Pieces() == before ? idle + 1 : 0;
        // A swipe that changes the board must add exactly one piece, worth 2 or 4. An idle one may
        // add nothing.
        ASSERT_TRUE(idle > 0 || Worth() == worth + 2 || Worth() == worth + 4);
    }
    EXPECT_EQ(Pieces().size(), 16u);

    Click("MiniGameForm/…/CloseBtn");
    Open();
    EXPECT_EQ(Pieces().size(), 2u);
    // A fresh board has two pieces of at most 4 each.
    EXPECT_LE(Worth(), 8);
}

TEST_F(MiniGame, PiecesGoTheWayOfTheFinger)
{
    for (const Vec2 way : Ways) {
        Swipe(way);
        // All but the new piece lie against the side or against another piece.
        const Vec2 side{std::trunc(way.x), -std::trunc(way.y)};
        const Screen pieces = Pieces();
        int loose = 0;
        for (const auto& [place, level] : pieces) {
            // Neighbouring tiles lie 130 apart. A place ahead that is beyond 200 is off the board,
            // so a piece at the side isn't loose.
            const Vec2 ahead = Vec2{place.first, place.second} + side * 130.f;
            loose += std::abs(ahead.x) < 200 && std::abs(ahead.y) < 200 && !pieces.contains({ahead.x, ahead.y});
        }
        // The one exception allowed is the piece that the swipe has just added, which may lie
        // anywhere.
        EXPECT_LE(loose, 1);
    }
}

TEST_F(MiniGame, ALevelBeyondThePicturesTakesTheLast)
{
    // The view is mounted on a node of the open form, so it can be shown a level without playing
    // that far.
    MiniGrid view(Mount{nullptr, *Views().Children().back()});
    view.Show(std::make_shared<TileItem>(TileItem{.Level = 18}));
    EXPECT_EQ(view.Root().Get<Image>("GridImage").sprite, Picture(17));
}

} // namespace
} // namespace Lumbrook
