#include "meta/map/entities/StartAnimEntity.h"

#include "engine/scene/Camera.h"
#include "framework/Behaviours.h"

namespace Lumbrook {
namespace {

constexpr float PageWidth = 4.2f;

} // namespace

void StartAnimEntity::OnShow(const Argument& userData)
{
    Entity::OnShow(userData);
    rig.SetAnimation(StartAnimationNameList.at(0), true);

    // The pages fill the window, whatever shape it is given meanwhile.
    Repeat(0, [&camera = Bind<Camera>("Camera")] { CameraUtility::FixedWidth(camera, PageWidth); });
}

void StartAnimEntity::TurnTo(int page)
{
    rig.SetAnimation(StartAnimationNameList.at(2 * page - 3), false);
    rig.AddAnimation(StartAnimationNameList.at(2 * page - 2), true);
}

} // namespace Lumbrook
