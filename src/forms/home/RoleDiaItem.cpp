/*
 * Moves one speaker's portrait between a listening size of 0.85 and full size, and sets its colour
 * and name to match.
 */
#include "forms/home/RoleDiaItem.h"

#include "engine/scene/Tweens.h"
#include "framework/GameConstant.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"

namespace Lumbrook {
namespace {

constexpr float ListenerScale = 0.85f;

} // namespace

void RoleDiaItem::Show(int roleId)
{
    // One string is both the text key and the sprite name; roleId must be a valid index of Roles.
    const char* name = GameConstant::Roles[roleId];
    SetActive(true);
    NamePlate.SetActive(true);
    NameText.SetText(Localize(name));
    HeadImage.Show(ArtExtension::GetUISprite(name));
    HeadImage.color = {};
    // A step back still running would go on writing the scale that is set next.
    HeadImage.KillTweens();
    HeadImage.scale = Vec2{ListenerScale};
    Play(Tweens::Scale(HeadImage, 1, 0.5f));
}

Job RoleDiaItem::StepBack()
{
    HeadImage.KillTweens();
    return Play(Tweens::Scale(HeadImage, ListenerScale, 0.3f));
}

void RoleDiaItem::Dim()
{
    HeadImage.color = {0.5f, 0.5f, 0.5f, 1};
    NamePlate.SetActive(false);
}

} // namespace Lumbrook
