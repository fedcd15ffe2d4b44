// Hands reports that may arrive on any thread to the main thread, in order, on its next frame.
#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <memory>

namespace Engine {

class Inbox {
public:
    Inbox();

    /// A callback to give to an outside service. Any thread may call it, even after the inbox is gone.
    template <class Action>
    auto Relay(Action action) const
    {
        return [mail = std::weak_ptr(mail), action](auto... arguments) {
            Post(mail, [action, arguments...] { action(arguments...); });
        };
    }

private:
    struct Mail;
    static void Post(const std::weak_ptr<Mail>& to, std::function<void()> report);
    void Deliver();

    std::shared_ptr<Mail> mail;
    Owner delivery;
};

} // namespace Engine
