/*
 * Turns drags into moves of a GameTile and plays the result on a pool of views. OnEndDrag lets the
 * game swipe and, if anything moved, starts StartChange, which slides the views, settles them,
 * adds one piece and allows the next swipe. The game changes at once and the views catch up, so
 * CanSwipe stays off in between. A view without a piece is free, and InitTile takes the first such
 * view.
 */
#include "forms/minigame/MiniGameForm.h"

#include "engine/core/Markup.h"
#include "engine/ui/SwipeArea.h"
#include "engine/ui/Touch.h"
#include "framework/Game.h"

#include <algorithm>
#include <cmath>

namespace Lumbrook {
namespace {

constexpr float DefaultSwipeTime = 0.5f;
constexpr double LongestSwipeSeconds = 1;

// Only a drag that is wider than high counts as sideways: (40, 40) gives Up.
TileDirect DirectionOf(Vec2 drag)
{
    if (std::abs(drag.x) > std::abs(drag.y))
        return drag.x > 0 ? TileDirect::Right : TileDirect::Left;
    return drag.y > 0 ? TileDirect::Up : TileDirect::Down;
}

} // namespace

MiniGameForm::MiniGameForm(Mount mount)
    : UGuiForm(mount), SwipeTime(Bind("Timing").Source().Number("SwipeTime", DefaultSwipeTime))
{
    // InitTile uses the view it finds without checking that there is one, and a full grid needs
    // sixteen.
    if (std::ssize(miniGrids) < GameTile::Size * GameTile::Size)
        throw Bind("miniGrids").Source().Fault("expected a view for every tile");

    auto& swipes = Bind<SwipeArea>("Swipes");
    swipes.onBegin = [this](const Finger&) { beginTime = The<Scheduler>().Time(); };
    swipes.onEnd = [this](const Finger& finger) { OnEndDrag(finger); };
    OnClick("CloseBtn", [this] { Close(); });
}

void MiniGameForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    for (MiniGrid& view : miniGrids)
        view.Hide();
    game.emplace(Game::Random());
    for (int row = 0; row < GameTile::Size; ++row)
        for (int col = 0; col < GameTile::Size; ++col)
            InitTile(game->GetTile(row, col));
}

void MiniGameForm::OnClose(bool)
{
    game.reset();
}

void MiniGameForm::OnEndDrag(const Finger& finger)
{
    // A second finger may have closed the form under this one.
    if (!game || !game->CanSwipe || finger.cancelled || The<Scheduler>().Time() - beginTime > LongestSwipeSeconds)
        return;
    if (game->Swipe(DirectionOf(finger.position - finger.startPosition)))
        Start(StartChange());
}

Routine MiniGameForm::StartChange()
{
    game->CanSwipe = false;
    for (const MiniGrid& view : miniGrids)
        if (view.InUse())
            view.Swipe(SwipeTime);
    co_await Seconds{SwipeTime};

    // The absorbed pieces give up their views before the new one needs one.
    for (MiniGrid& view : miniGrids)
        if (view.InUse())
            view.Settle();
    // A swipe that moved something has left at least one tile empty, which CreateItem requires.
    InitTile(game->CreateItem());
    // When no move is left, swiping stays off until the next opening creates a new game.
    game->CanSwipe = !game->GameOver();
}

void MiniGameForm::InitTile(const Tile& tile)
{
    if (tile.Item)
        std::ranges::find_if_not(miniGrids, &MiniGrid::InUse)->Show(tile.Item);
}

} // namespace Lumbrook
