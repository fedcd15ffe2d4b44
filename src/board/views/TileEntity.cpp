/*
 * Draws a piece from its record and moves it. OnShow sets the picture, covers and marks, and then
 * starts either the bubble's countdown or the work of an uncovered piece. Breaking a bubble or net
 * changes the record first and then runs BecomeFree, which redraws the piece and starts the work
 * that OnShow held back. The slide job moves the position and the spring job the scale, and each
 * is stopped before it is played anew.
 */
#include "board/views/TileEntity.h"

#include "board/BoardManager.h"
#include "board/overlays/Overlays.h"
#include "engine/scene/Tweens.h"
#include "framework/GameMain.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "framework/time/TimeComponent.h"

namespace Lumbrook {
namespace {

// In seconds, and counted from the full value whenever the view is shown, since the record holds
// just a flag.
constexpr int BubbleLife = 60;

// A sliding piece passes over those at rest and their effects, and a dragged one over everything.
constexpr float SlideDepth = -3;
// IsLifted knows a lifted piece by this exact depth, so a piece at rest or sliding must not have
// it.
constexpr float DragDepth = -5;
constexpr float SlideTime = 0.5f;

// The sizes from which a piece springs back to its own.
constexpr float NewScale = 0.35f;
constexpr float PressedScale = 0.82f;
constexpr float LiftedScale = 1.15f;
constexpr float SpringTime = 0.28f;

} // namespace

void TileEntity::OnShow(const Argument& userData)
{
    Entity::OnShow(userData);
    SetPicture(TileData().Image());
    ShowCovers();
    ShowTaskState();
    if (TileData().PopsIn)
        SpringFrom(NewScale);
    if (TileData().NeedMove)
        Move();

    if (Bubble())
        StartBubbleTime(BubbleLife);
    else if (TileData().CanMove())
        StartWorking();
}

void TileEntity::SetPicture(std::string_view image)
{
    spriteRenderer.sprite = ArtExtension::GetGameSprite(image);
}

void TileEntity::ShowCovers()
{
    const CheckerType cover = TileData().CheckerType();
    spriteRenderer.SetActive(cover != CheckerType::PaperBox);
    paperEntity.Set(cover == CheckerType::PaperBox, ShowPaperBox, *this);
    spiderEntity.Set(cover == CheckerType::SpiderNet, ShowSpiderNet, *this);
    bubbleEntity.Set(Bubble(), ShowBubble, *this);
}

void TileEntity::HidePaper()
{
    ShowCovers();
    SpringFrom(NewScale);
}

void TileEntity::ShowTaskState()
{
    if (!TileData().IsFree())
        return;
    BoardManager& board = GameMain::Board();
    const int item = TileData().ItemId();
    taskEntity.Set(board.IsGameTaskNeed(item), ShowDoneTask, *this);
    taskDailyEntity.Set(board.IsDailyTaskNeed(item), ShowDoneTaskDaily, *this);
    taskTreasureEntity.Set(board.IsTreasureTaskNeed(item), ShowDoneTaskTreasure, *this);
}

void TileEntity::Lift(Vec2 point)
{
    // A spring that is still running would go on changing the scale that is set below.
    spring.Stop();
    Root().position = {point, DragDepth};
    Root().scale = Vec2{LiftedScale};
}

bool TileEntity::IsLifted() const
{
    return Root().position.z == DragDepth;
}

void TileEntity::Land()
{
    if (!IsLifted())
        return;
    // The cell's own depth replaces DragDepth, so the piece no longer counts as lifted.
    Root().position = Board::GetPosition(Row(), Col());
    SpringFrom(LiftedScale);
}

void TileEntity::Move()
{
    if (IsLifted())
        SpringFrom(LiftedScale);
    const Vec3 cell = Board::GetPosition(Row(), Col());
    // This ends IsLifted, so the check above has to come first; x and y stay where the slide
    // begins.
    Root().position.z = SlideDepth;
    slide.Stop();
    // The job is stopped before MoveEnd is called, so that IsMoving is already false there: a
    // generator's AutoDrop does nothing while its piece moves.
    slide = Play(Tweens::Move(Root(), cell, SlideTime).With(Ease::OutCubic).Then([this, cell] {
        Root().position = cell;
        slide.Stop();
        MoveEnd();
    }));
}

void TileEntity::SpringFrom(float scale)
{
    spring.Stop();
    Root().scale = Vec2{scale};
    spring = Play(Tweens::Scale(Root(), 1, SpringTime).With(Ease::OutBack));
}

void TileEntity::Squeeze()
{
    SpringFrom(PressedScale);
}

void TileEntity::SameAnim()
{
    ClearSameAnim();
    // The pulse scales the picture and the springs scale the root, so the two can run together.
    scaleTweener = Play(Tweens::PunchScale(spriteRenderer, 0.15f, 1, 5).Loop());
}

void TileEntity::ClearSameAnim()
{
    // The loop may be stopped in mid-pulse, so the scale is put back by hand.
    scaleTweener.Stop();
    spriteRenderer.scale = Vec2{1};
}

void TileEntity::Click()
{
    SoundExtension::PlaySound(SoundID::ClickItem);
    Squeeze();
}

bool TileEntity::Drop(int itemId, BoardTile& target) const
{
    // RandomOneDrop gives 0 for an empty bag, and then no piece is sent.
    if (itemId > 0)
        GameMain::Board().ShowTile(Board::GetPosition(Row(), Col()), target, itemId);
    return itemId > 0;
}

BoardTile* TileEntity::NearestEmptyTile() const
{
    return GameMain::Board().Grid().GetClosedEmptyTile(Row(), Col());
}

void TileEntity::StartBubbleTime(int seconds)
{
    bubbleTime = seconds;
    bubbleTimer = Game::Time().AddTimer(*this, Timer::Create(1, 1, [this](int elapsed) {
        if ((bubbleTime -= elapsed) <= 0)
            BubbleTimeOut();
    }));
}

void TileEntity::BubbleTimeOut()
{
    GameMain::Board().ChangeTile(*this, GameConstant::BubbleBreakDrop);
    SoundExtension::PlaySound(SoundID::BubbleAutoFade);
}

void TileEntity::BreakBubble()
{
    // Left running, the timer would still turn the freed piece into BubbleBreakDrop.
    bubbleTimer.Stop();
    TileData().RemoveBubble();
    BecomeFree();
}

void TileEntity::UnlockFromSpider()
{
    TileData().Attr.CheckerType = CheckerType::NormalChecker;
    BecomeFree();
}

void TileEntity::BecomeFree()
{
    // Covers and marks are read from the record, so callers must change it beforehand.
    ShowCovers();
    ShowTaskState();
    Squeeze();
    StartWorking();
}

} // namespace Lumbrook
