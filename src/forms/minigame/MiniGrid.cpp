/*
 * Draws one piece at the place and level given by the TileItem it shares with the game. The form
 * calls Show for a new piece, then Swipe and Settle for each move; Hide drops the piece and so
 * frees the view for another.
 */
#include "forms/minigame/MiniGrid.h"

#include "engine/scene/Tweens.h"
#include "framework/assets/ArtComponent.h"

#include <algorithm>
#include <string>

namespace Lumbrook {
namespace {

constexpr float CellPitch = 130;
// Centres four cells on zero: the columns lie at -195, -65, 65 and 195.
constexpr Vec2 FirstCell{-195, -195};
constexpr int LastPicture = 17;

constexpr float PopSeconds = 0.2f;
constexpr float NewScale = 0.3f;
constexpr float MergedScale = 1.3f;

} // namespace

void MiniGrid::Show(std::shared_ptr<TileItem> piece)
{
    item = std::move(piece);
    SetActive(true);
    SetLevel();
    Root().position = {Place(), 0};
    Root().scale = Vec2{NewScale};
    Play(Tweens::Scale(Root(), 1, PopSeconds).With(Ease::OutBack));
}

void MiniGrid::Hide()
{
    StopAll();
    SetActive(false);
    item.reset();
}

void MiniGrid::Swipe(float seconds) const
{
    // The game has already written the new Row and Col, so Place() is the destination.
    if (item->Move)
        Play(Tweens::Move(Root(), Place(), seconds));
}

void MiniGrid::Settle()
{
    if (item->Remove)
        return Hide();
    // A slide not quite finished would otherwise carry the piece off the position set next.
    StopAll();
    Root().position = {Place(), 0};
    Root().scale = Vec2{item->ChangeLevel ? MergedScale : 1};
    if (item->ChangeLevel) {
        // Done only on arrival, so a merging piece slides with its old picture.
        SetLevel();
        Play(Tweens::Scale(Root(), 1, PopSeconds));
    }
    // SwipeTile lets nothing merge into a piece whose ChangeLevel is set, so it must be cleared
    // before the next swipe.
    item->Move = item->ChangeLevel = false;
}

void MiniGrid::SetLevel() const
{
    const int picture = std::min(item->Level, LastPicture);
    GridImage.sprite = ArtExtension::GetUISprite("UI_pic_Butterflyhouse_" + std::to_string(picture));
}

Vec2 MiniGrid::Place() const
{
    return FirstCell + Vec2{item->Col, item->Row} * CellPitch;
}

} // namespace Lumbrook
