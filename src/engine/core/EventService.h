// The event bus: firing only queues a message, and the queue is delivered in order at the next update.
#pragma once

#include "engine/core/Signal.h"

#include <memory>
#include <vector>

namespace Engine {

int NextEventId();

/// The base of every message, which is otherwise a plain struct of its fields.
template <class Self>
struct EventArgs {
    static inline const int EventId = NextEventId();

    template <class... Fields>
    static Self Create(Fields&&... fields)
    {
        return Self{{}, std::forward<Fields>(fields)...};
    }
};

class EventService {
public:
    template <class Message>
    void Subscribe(const Watch& owner, std::function<void(const Message&)> handler)
    {
        ChannelOf<Message>().hearers.Add(owner, std::move(handler));
    }

    template <class Message>
    void Fire(Message message)
    {
        auto& channel = ChannelOf<Message>();
        channel.pool.push_back(std::move(message));
        queue.push_back(&channel);
    }

    void Update();

private:
    struct AnyChannel {
        virtual ~AnyChannel() = default;
        virtual void DeliverNext() = 0;
    };

    /// Queued messages of one class share storage that is kept, so sending soon stops allocating.
    template <class Message>
    struct Channel final : AnyChannel {
        void DeliverNext() override
        {
            const Message message = std::move(pool.front());
            pool.erase(pool.begin());
            hearers.Raise(message);
        }

        Signal<const Message&> hearers;
        std::vector<Message> pool;
    };

    template <class Message>
    Channel<Message>& ChannelOf()
    {
        const auto id = static_cast<size_t>(Message::EventId);
        if (id >= channels.size())
            channels.resize(id + 1);
        if (!channels[id])
            channels[id] = std::make_unique<Channel<Message>>();
        return static_cast<Channel<Message>&>(*channels[id]);
    }

    std::vector<std::unique_ptr<AnyChannel>> channels;
    std::vector<AnyChannel*> queue;
    std::vector<AnyChannel*> delivering;
};

} // namespace Engine
