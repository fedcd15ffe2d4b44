/*
 * Slides an image down on opening, starts the load once it has arrived, and slides it up again
 * after LoadDone. Blocker stays active from the opening until the image is back up.
 */
#include "forms/system/LoadFormOld.h"

#include "engine/scene/Tweens.h"

namespace Lumbrook {
namespace {

constexpr Vec2 Raised{0, 1600};
constexpr Vec2 Lowered{0, 0};
constexpr float SlideSeconds = 1;
constexpr float HoldSeconds = 0.5f;

} // namespace

LoadFormOld::LoadFormOld(Mount mount) : UGuiForm(mount)
{
    openFade = false;
}

void LoadFormOld::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    Blocker.SetActive(true);
    imageTrans.position = {Raised, 0};
    Play(Tweens::Move(imageTrans, Lowered, SlideSeconds).Then([procedureChange = userData.As<ProcedureChange*>()] {
        procedureChange->StartLoad();
    }));
}

void LoadFormOld::LoadDone()
{
    // The image holds for 0.5 seconds and rises for 1, so the form closes about 1.5 seconds after
    // LoadDone.
    Play(Tweens::Move(imageTrans, Raised, SlideSeconds).After(HoldSeconds).Then([this] {
        Blocker.SetActive(false);
        Close(false);
    }));
}

} // namespace Lumbrook
