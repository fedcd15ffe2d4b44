/*
 * Turns a finger tap into an action on the map: a ray from the camera finds a collider, the entity
 * system gives its owner, and the owner's class together with the collider's tag decides what is
 * called.
 */
#include "meta/map/MainSceneTouch.h"

#include "engine/scene/Collider.h"
#include "engine/ui/Touch.h"
#include "framework/Game.h"
#include "meta/map/entities/BoxTreasureEntity.h"
#include "meta/map/entities/ElfEntity.h"

namespace Lumbrook {

void MainSceneTouch::Enter(const Owner& visit) const
{
    The<Touch>().FingerTap.Add(visit, [this](const Finger& finger) { OnTap(finger); });
}

void MainSceneTouch::OnTap(const Finger& finger) const
{
    // A tap that began or ended over the interface casts no ray, so a button doesn't also hit what
    // lies behind it.
    const Collider* hit = finger.startedOverGui || finger.IsOverGui() ? nullptr : camera.Raycast(finger.position);
    if (!hit)
        return;
    EntityLogic* entity = Game::Entity().EntityOf(*hit);
    if (auto* elf = dynamic_cast<ElfEntity*>(entity); elf && hit->tag == "Pet")
        elf->Click();
    else if (auto* spot = dynamic_cast<BoxTreasureEntity*>(entity); spot && hit->tag == "Treasure")
        spot->DigTreasure();
}

} // namespace Lumbrook
