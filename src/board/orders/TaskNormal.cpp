/*
 * Builds a main order from its table row, and dismisses it by setting a time and emptying its
 * needs.
 */
#include "board/orders/TaskNormal.h"

#include "framework/Shorthands.h"
#include "framework/time/TimeUtility.h"

namespace Lumbrook {

TaskNormal::TaskNormal(GameTaskAttr attr)
    : Order(Table<DRTaskMain>()[attr.Id].Needs()), taskAttr(attr), table(Table<DRTaskMain>()[attr.Id])
{
}

int TaskNormal::RemoveTask()
{
    taskAttr.Time = TimeUtility::currentTimeSecs() + DismissSeconds;
    Items.clear();
    return DismissSeconds;
}

} // namespace Lumbrook
