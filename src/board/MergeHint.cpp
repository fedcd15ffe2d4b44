/*
 * Finds two pieces that would merge and animates both, after a short wait that gathers requests. A
 * pair is kept while both its handles hold.
 */
#include "board/MergeHint.h"

#include "board/BoardManager.h"

#include <map>
#include <utility>

namespace Lumbrook {

void MergeHint::Request()
{
    constexpr float ScanDelay = 1;
    // A running wait isn't restarted, so steady play can't put the scan off.
    if (!reflashTwo.Running())
        reflashTwo = Delay(ScanDelay, [this] { FindTwoSame(); });
}

void MergeHint::FindTwoSame()
{
    if (FirstEntity && SecondEntity)
        return;
    for (Handle<TileEntity>* entity : {&FirstEntity, &SecondEntity})
        if (const auto left = std::exchange(*entity, nullptr))
            left->ClearSameAnim();

    std::map<int, TileEntity*> finds;
    const auto tiles = board.Tiles();
    for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) {
        TileEntity* view = BoardManager::ViewOf(*tile);
        if (!view || !view->TileData().CanMerge())
            continue;
        // Yields the first view seen of this item, which is `view` itself if the item is new.
        TileEntity* twin = finds.try_emplace(view->TileData().ItemId(), view).first->second;
        if (twin != view && (view->TileData().CanMove() || twin->TileData().CanMove())) {
            FirstEntity = view;
            SecondEntity = twin;
            view->SameAnim();
            twin->SameAnim();
            return;
        }
    }
}

} // namespace Lumbrook
