// The view of a piece: its picture with its covers and marks, and how it moves.
#pragma once

#include "board/overlays/OverlaySlot.h"
#include "board/pieces/TileData.h"
#include "engine/scene/SpriteRenderer.h"

namespace Lumbrook {

struct BoardTile;

class TileEntity : public Entity {
public:
    using Entity::Entity;

    Lumbrook::TileData& TileData() const { return static_cast<Lumbrook::TileData&>(*m_EntityData); }
    int Row() const { return TileData().Row(); }
    int Col() const { return TileData().Col(); }
    bool Bubble() const { return TileData().Bubble; }
    bool IsMoving() const { return slide.Running(); }
    bool IsLifted() const;

    /// Holds it under the finger, above all else on the board.
    void Lift(Vec2 point);
    /// If it is lifted, sets it down on its cell at once.
    void Land();
    /// Slides it to its cell.
    void Move();

    virtual void Click();
    void BreakBubble();
    void UnlockFromSpider();
    /// Its paper box has become a net.
    void HidePaper();
    /// Marks it for each kind of order that wants it.
    void ShowTaskState();

    // The pulse of the merge hint.
    void SameAnim();
    void ClearSameAnim();

protected:
    void OnShow(const Argument& userData) override;
    /// Called once: when it is shown, or else when it comes out of its bubble or net.
    virtual void StartWorking() { }
    virtual void MoveEnd() { }

    void SetPicture(std::string_view image);
    /// The little give with which it answers a touch.
    void Squeeze();
    BoardTile* NearestEmptyTile() const;
    /// Sends a new piece from this one to a cell; false for an id of 0.
    bool Drop(int itemId, BoardTile& target) const;

private:
    void ShowCovers();
    void StartBubbleTime(int seconds);
    void BubbleTimeOut();
    void BecomeFree();
    /// Lets the whole piece spring from that size back to its own.
    void SpringFrom(float scale);

    SpriteRenderer& spriteRenderer = Bind<SpriteRenderer>("spriteRenderer");
    OverlaySlot paperEntity, spiderEntity, bubbleEntity;
    OverlaySlot taskEntity, taskDailyEntity, taskTreasureEntity;
    Job slide, spring, scaleTweener, bubbleTimer;
    int bubbleTime = 0;
};

class TileNormalEntity : public TileEntity {
    using TileEntity::TileEntity;
};

class TilePropEntity : public TileEntity {
    using TileEntity::TileEntity;
};

} // namespace Lumbrook
