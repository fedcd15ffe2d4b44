/*
 * Starts the load only when the closing animation has finished, so that the curtain is shut before
 * the scene changes. LoadDone plays the opening animation and closes the form at its end.
 */
#include "forms/system/LoadForm.h"

namespace Lumbrook {
namespace {

constexpr auto Closing = "1";
constexpr auto Opening = "3";

} // namespace

LoadForm::LoadForm(Mount mount) : UGuiForm(mount)
{
    openFade = false;
}

void LoadForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    Sweep(Closing, [procedureChange = userData.As<ProcedureChange*>()] { procedureChange->StartLoad(); });
}

void LoadForm::LoadDone()
{
    Sweep(Opening, [this] { Close(); });
}

void LoadForm::Sweep(const char* animation, std::function<void()> onComplete)
{
    skeletonAnimation_Tr.SetAnimation(animation, false);
    // Only this rig reports its end, so its animation alone decides when onComplete runs.
    skeletonAnimation_BG.PlayOnce(*this, animation, std::move(onComplete));
}

} // namespace Lumbrook
