/*
 * Runs the fairy's life on the map. While locked she only plays her sealed animation; once
 * unlocked, a routine lets her appear and then alternates flights to spots near the player with
 * rests of 6 to 12 seconds. Taps and changes of idle animation both depend on which animation is
 * playing.
 */
#include "meta/map/entities/ElfEntity.h"

#include "engine/core/Random.h"
#include "engine/scene/Tweens.h"
#include "framework/Game.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "meta/economy/GameManager.h"
#include "meta/map/MainSceneManager.h"
#include "meta/map/entities/PlayerEntity.h"

#include <algorithm>

namespace Lumbrook {
namespace {

constexpr float FlightSpeed = 1.5f; // world units a second
constexpr float LeastRest = 6, MostRest = 12;
constexpr float IdleSeconds = 5;
// The chances add up to 100 in this list and in the next.
constexpr std::array IdleChances{65, 20, 5, 5, 5};
constexpr std::array ClickChances{65, 20, 10, 5};

constexpr auto FrontSkin = "1Lower";
constexpr auto BackSkin = "3Upper";

} // namespace

void ElfEntity::OnShow(const Argument& userData)
{
    Entity::OnShow(userData);
    if (GameMain::GameManager().RoleNum() > 0)
        UnlockPet();
    else
        rig.SetAnimation(anim.Text("sealAnimName"), true);
}

void ElfEntity::UnlockPet()
{
    // Only the first call starts the routine; a second one would pull her towards two targets at
    // once.
    if (std::exchange(isLock, false))
        Start(Wander());
}

void ElfEntity::Click()
{
    if (!IsIdle())
        return;
    rig.SetAnimation(Draw(clickAnimationNameList, ClickChances), false);
    // Queued behind the reaction, so that she returns to idling and can be tapped again.
    rig.AddAnimation(idleAnimationNameList.at(0), true);
}

Routine ElfEntity::Wander()
{
    // Her crystal stood on the ground; now she may have to pass over the fog.
    Root().order = anim.Int("flyingOrder");
    rig.SetAnimation(idleAnimationNameList.at(0), true);
    co_await Appear(*this);

    // This runs beside the loop below, and the check keeps it from replacing a flight or a
    // reaction to a tap.
    Repeat(IdleSeconds, [this] {
        if (IsIdle())
            rig.SetAnimation(Draw(idleAnimationNameList, IdleChances), true);
    });
    while (true) {
        co_await FlyTo(LogicHelper::GetRandomElfPosition(PlayerPos()));
        rig.SetSkin(FrontSkin);
        rig.SetAnimation(idleAnimationNameList.at(0), true);
        co_await Seconds{Game::Random().Range(LeastRest, MostRest)};
    }
}

Job ElfEntity::FlyTo(Vec3 target)
{
    const Vec3 way = target - Root().position;
    const bool up = way.y > 0;
    const bool right = way.x > 0;
    rig.SetSkin(up ? BackSkin : FrontSkin);
    // Up adds 2 and right adds 1, so up and left gives 2, down and right gives 1. Level flight
    // counts as down.
    rig.SetAnimation(flyAnimationNameList.at((up ? 2 : 0) + (right ? 1 : 0)), true);
    return Play(Tweens::MoveWorld(Root(), target, glm::length(way) / FlightSpeed).With(Ease::Linear));
}

bool ElfEntity::IsIdle() const
{
    return std::ranges::count(idleAnimationNameList, rig.AnimationName()) > 0;
}

Vec3 ElfEntity::PlayerPos() const
{
    const PlayerEntity* player = Data<ElfData>().SceneManager.Player();
    // Without a player, she stays around the position in her data.
    return player ? player->Root().position : Data<ElfData>().Position;
}

Vec3 LogicHelper::GetRandomElfPosition(Vec3 position)
{
    // Each axis moves by 1 to 2 units either way, so she doesn't stop on top of the player. From x
    // = 5 she goes to between 3 and 4, or between 6 and 7.
    const auto offset = [] {
        const float distance = Game::Random().Range(1.f, 2.f);
        return Game::Random().Range(0, 2) == 1 ? distance : -distance;
    };
    return {position.x + offset(), position.y + offset(), GameConstant::ElfZ};
}

} // namespace Lumbrook
