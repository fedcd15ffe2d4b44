/*
 * Runs one procedure and swaps it for another, leaving the old one before the new one enters.
 */
#include "engine/runtime/ProcedureService.h"

namespace Engine {

void ProcedureService::Update(float elapseSeconds)
{
    if (current)
        current->procedure->OnUpdate(elapseSeconds);
}

void ProcedureService::Enter(Entry& next)
{
    Leave(false);
    // Set before OnEnter, so that the procedure is already the current one while it enters.
    current = &next;
    next.procedure->OnEnter();
}

void ProcedureService::Leave(bool isShutdown)
{
    if (!current)
        return;
    current->procedure->OnLeave(isShutdown);
    // After OnLeave, so that it also stops what OnLeave started.
    current->procedure->StopAll();
    current = nullptr;
}

} // namespace Engine
