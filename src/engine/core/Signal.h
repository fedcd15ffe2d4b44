// A list of handlers that are called at once, in the order they were added, for as long as their owners live.
#pragma once

#include "engine/core/Handle.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const auto& owner, Handler handler) { Add(owner.Observe(), std::move(handler)); }

    /// The list is replaced rather than changed, so a handler may add another while the old list is being called.
    void Add(const Watch& owner, Handler handler)
    {
        auto current = slots.load();
        std::shared_ptr<Slots> next;
        do {
            next = std::make_shared<Slots>(*current);
            std::erase_if(*next, [](const Slot& slot) { return !slot.owner.Alive(); });
            next->push_back({owner, handler});
        } while (!slots.compare_exchange_weak(current, next));
    }

    void Raise(Args... args) const
    {
        const auto current = slots.load();
        for (const Slot& slot : *current)
            if (slot.owner.Alive())
                slot.handler(args...);
    }

private:
    struct Slot {
        Watch owner;
        Handler handler;
    };
    using Slots = std::vector<Slot>;

    std::atomic<std::shared_ptr<Slots>> slots{std::make_shared<Slots>()};
};

} // namespace Engine
