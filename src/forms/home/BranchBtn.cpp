/*
 * Draws an event's entry as open or locked; Show also turns the arrow off, so SetArrow has to come
 * after it.
 */
#include "forms/home/BranchBtn.h"

#include "engine/scene/Tweens.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"

namespace Lumbrook {

void BranchBtn::Show(bool unlocked, int level)
{
    SetArrow(false);
    IconImage.material = unlocked ? nullptr : ArtExtension::GetUIGreyMat();
    Caption.SetActive(unlocked);
    LockObj.SetActive(!unlocked);
    LevelText.SetText(Localize("Level", level));
}

void BranchBtn::SetArrow(bool on)
{
    ArrowObj.KillTweens();
    // A hop that was cut short can leave the arrow in mid-air.
    ArrowObj.position = arrowRest;
    ArrowObj.SetActive(on);
    if (on)
        Play(Tweens::Jump(ArrowObj, 20, 1).Loop());
}

} // namespace Lumbrook
