/*
 * The step asks for its form on start and again on each update until it has a serial id, then
 * completes once that form is gone.
 */
#include "framework/ui/PopupSteps.h"

#include "engine/runtime/FormService.h"
#include "framework/Game.h"
#include "framework/ui/UIExtension.h"

namespace Lumbrook {

void FormStep::OnStart()
{
    // This must come before TryOpen, which may complete the step at once; setting Running
    // afterwards would undo that.
    TaskBase::OnStart();
    TryOpen();
}

void FormStep::OnUpdate(float)
{
    if (!formSerialId)
        TryOpen();
    else if (!Game::UI().IsOpenOrLoading(*formSerialId))
        OnComplete("the form has gone");
}

void FormStep::TryOpen()
{
    formSerialId = UIExtension::OpenUIForm(Form(), FormArgument());
    if (formSerialId)
        OnRequested();
    else if (!UIExtension::IsOpenOrLoading(Form()))
        OnComplete("the form can't be opened");
}

} // namespace Lumbrook
