// What a merge makes: its result, and at times an experience piece and an offer in a bubble.

#include "board/BoardManager.h"
#include "board/overlays/EffectEntity.h"
#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "meta/guide/GuideManager.h"

namespace Lumbrook {
namespace {

// Offers from this level on come with each such merge, whatever the count below says.
constexpr int BubbleCopyLevel = 7; ///< the lowest result of which a second is offered
constexpr int BubblePeriod = 75;   ///< below that level, the merges from one offer to the next

SoundID MergeSoundOf(int level)
{
    constexpr int Notes = 5;
    // The sounds repeat every five levels: level 1 gives index 1, level 5 gives 5 and level 6
    // gives 1 again. Adding Notes - 1 first keeps the remainder from going negative at level 0,
    // which gives 5.
    return GameConstant::MergeSound[(level + Notes - 1) % Notes + 1];
}

} // namespace

bool BoardManager::Matches(const BoardTile& target, const BoardTile& start)
{
    // Only the target may be empty. `start` must hold a piece, since its record is read unchecked.
    return target.TileData && target.TileData->ItemId() == start.TileData->ItemId() && target.TileData->CanMerge()
        && start.TileData->CanMerge();
}

void BoardManager::Merge(BoardTile& target, BoardTile& start)
{
    // Both values are read before the removals take the records off the grid. Pieces that hold 3
    // and 2 pass 5 on to the result.
    const int resultId = target.TileData->MergeId();
    const int carried = target.TileData->SaveNum() + start.TileData->SaveNum();
    const bool wasNetted = target.SpiderNet();
    RemoveTile(start, true);
    // Doesn't announce room, because the result takes this cell at once.
    RemoveTile(target, false);

    const TileData* result = CreateTile(resultId, target, carried);
    Sparkle(target);
    if (wasNetted)
        RemovePaper(target);
    ++mergeNum;
    if (!result)
        return;
    // Merged experience pieces give no further experience piece.
    if (result->CategoryId() != static_cast<int>(RewardType::Exp))
        ShowExp(result->Level(), target);
    ShowBubble(resultId, result->Level(), target);
    SoundExtension::PlaySound(MergeSoundOf(result->Level()));
}

void BoardManager::Sparkle(const BoardTile& tile)
{
    const auto effect = ShowEffectMerge.Make<EffectMergeData>(0, 0);
    effect->Position = tile.Pos;
    ShowEffectMerge(effect);
}

void BoardManager::ShowExp(int level, const BoardTile& source)
{
    if (level < GameConstant::fixDropLevel)
        return;
    // On a full board the extra piece is simply not made.
    if (BoardTile* tile = Grid().GetClosedEmptyTile(source.Row, source.Col))
        ShowTile(source.Pos, *tile, GameConstant::ExpDrop);
}

void BoardManager::ShowBubble(int itemId, int level, const BoardTile& source)
{
    if (GameMain::GuideManager().IsGuide())
        return;
    // Merge has already raised mergeNum, so the fixed offer falls on merges 75, 150 and so on. If
    // such a merge reaches the copy level, its copy is offered instead.
    if (level >= BubbleCopyLevel)
        CreateBubble(itemId, source);
    else if (mergeNum % BubblePeriod == 0)
        CreateBubble(GameConstant::BubbleFixDrop, source);
}

void BoardManager::CreateBubble(int itemId, const BoardTile& source)
{
    if (BoardTile* tile = Grid().GetClosedEmptyTile(source.Row, source.Col)) {
        ShowTile(source.Pos, *tile, itemId, true);
        SoundExtension::PlaySound(SoundID::NewBubble);
    }
}

} // namespace Lumbrook
