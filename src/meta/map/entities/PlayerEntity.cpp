/*
 * Moves the heroine between fixed points during the opening guide, and otherwise along a way that
 * she is given. Her timed actions run under one owner, so stopping it ends the old idling or
 * fade-in before a new walk begins. While isWalk is set, ChangePosition leaves her to finish.
 */
#include "meta/map/entities/PlayerEntity.h"

#include "engine/core/Random.h"
#include "engine/scene/Tweens.h"
#include "framework/Game.h"
#include "framework/GameMain.h"
#include "meta/guide/GuideManager.h"

#include <array>

namespace Lumbrook {
namespace {

// Her part in the opening lesson.
constexpr Vec3 FirstPoint{-3.45f, -1, 0};
constexpr Vec3 SecondPoint{-2.5f, -1.5f, -1.5f};
constexpr float EntranceSeconds = 3;
constexpr int LessonIdle = 3;

// She is drawn facing left.
constexpr float FacingLeft = 1;
constexpr float FacingRight = -1;

constexpr float WalkSpeed = 1; // world units a second
constexpr float SameSpot = 0.01f;
constexpr float LeastStand = 3, MostStand = 6;
constexpr std::array IdleChances{30, 25, 25, 15, 5};

Vec3 Standing(Vec2 point)
{
    // Depth follows height: the point (-2.5, -1.5) stands at z = -1.5.
    return {point, point.y};
}

} // namespace

void PlayerEntity::OnShow(const Argument& userData)
{
    Entity::OnShow(userData);
    const GuideManager& guide = GameMain::GuideManager();
    const WayObjectAttr* way = Data<PlayerData>().WayAttr;
    if (guide.IsDoingTask())
        ShowSecondState();
    else if (guide.IsGuide() || !way)
        ShowFirstState();
    else
        ChangePosition(*way);
}

void PlayerEntity::ShowFirstState()
{
    doing.StopAll();
    Root().position = FirstPoint;
    rig.scale.x = FacingRight;
    rig.SetAnimation(idleAnimationNameList.at(LessonIdle), true);
}

void PlayerEntity::ShowSecondState()
{
    ShowFirstState();
    rig.SetAnimation("Walk", true);
    doing.Play(Tweens::MoveWorld(Root(), SecondPoint, EntranceSeconds).With(Ease::Linear).Then([this] {
        rig.SetAnimation(idleAnimationNameList.at(LessonIdle), true);
    }));
}

void PlayerEntity::ChangePosition(const WayObjectAttr& way)
{
    if (isWalk)
        return;
    doing.StopAll();
    doing.Start(Walk(way));
}

// The way is taken by value, as the routine outlives the call that started it.
Routine PlayerEntity::Walk(WayObjectAttr way)
{
    // Measured before the position is overwritten; she skips the fade-in only if she is fully
    // visible and already at the new start.
    const bool isThere = rig.alpha == 1 && glm::distance(Vec2(Root().position), Vec2(way.Start)) < SameSpot;
    Root().position = Standing(way.Start);
    rig.scale.x = way.End.x > way.Start.x ? FacingRight : FacingLeft;
    rig.SetAnimation("Stand1", true);
    if (!isThere)
        co_await Appear(doing);

    rig.SetAnimation("Walk", true);
    // Set only after the fade-in, so until then another way may still replace this one.
    isWalk = true;
    const float seconds = glm::distance(Vec2(way.Start), Vec2(way.End)) / WalkSpeed;
    co_await doing.Play(Tweens::MoveWorld(Root(), Standing(way.End), seconds).With(Ease::Linear));
    isWalk = false;

    // Runs until the owner is stopped, which ChangePosition does before the next walk.
    while (true) {
        rig.SetAnimation("Stand1", true);
        co_await Seconds{Game::Random().Range(LeastStand, MostStand)};
        co_await rig.PlayOnce(doing, Draw(idleAnimationNameList, IdleChances));
    }
}

} // namespace Lumbrook
