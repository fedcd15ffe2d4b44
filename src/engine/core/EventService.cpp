/*
 * Numbers the message classes and delivers what is queued; messages fired during delivery wait for
 * the next update.
 */
#include "engine/core/EventService.h"

namespace Engine {

int NextEventId()
{
    static int next = 0;
    return next++;
}

void EventService::Update()
{
    delivering.clear();
    std::swap(delivering, queue);
    for (AnyChannel* channel : delivering)
        channel->DeliverNext();
}

} // namespace Engine
