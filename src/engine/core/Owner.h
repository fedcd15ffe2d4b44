// Whatever starts routines, tweens, delays and subscriptions: all of them end when it hides, closes or dies.
#pragma once

#include "engine/core/EventService.h"
#include "engine/core/Living.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

#include <functional>
#include <vector>

namespace Engine {

class Owner {
public:
    Owner() = default;
    /// An owner within another: it can be stopped alone, and is stopped whenever its parent is.
    explicit Owner(Owner* parent);
    Owner(const Owner&) = delete;
    virtual ~Owner();

    /// Runs the routine up to its first wait before returning.
    Job Start(Routine routine) const;
    Job Play(Tween tween) const;
    Job Delay(float seconds, std::function<void()> action) const;
    /// Acts now, and again after every period.
    Job Repeat(float period, std::function<void()> action) const;
    Job EveryFrame(std::function<void(float elapseSeconds)> action) const;

    /// The handler takes the message or nothing.
    template <class Message, class Handler>
    void Subscribe(Handler handler) const
    {
        if constexpr (std::invocable<Handler>)
            Subscribe<Message>([handler](const Message&) { handler(); });
        else
            The<EventService>().Subscribe<Message>(Observe(), std::move(handler));
    }

    /// Ends everything started or subscribed so far and empties every handle. The owner may then start afresh.
    void StopAll();
    Watch Observe() const { return life.Observe(); }

private:
    Lifetime life;
    Owner* parent = nullptr;
    std::vector<Owner*> children;
};

} // namespace Engine
