/*
 * Queues reports in a Mail that posters reach only through a weak pointer, so a report for a dead
 * inbox is dropped.
 */
#include "engine/core/Inbox.h"

#include <mutex>
#include <vector>

namespace Engine {

struct Inbox::Mail {
    std::mutex mutex;
    std::vector<std::function<void()>> reports;
};

Inbox::Inbox() : mail(std::make_shared<Mail>())
{
    delivery.EveryFrame([this](float) { Deliver(); });
}

void Inbox::Post(const std::weak_ptr<Mail>& to, std::function<void()> report)
{
    if (const auto mail = to.lock()) {
        const std::scoped_lock lock(mail->mutex);
        mail->reports.push_back(std::move(report));
    }
}

void Inbox::Deliver()
{
    std::vector<std::function<void()>> reports;
    {
        // The lock covers only the swap, so a report may itself post; that one waits for the next
        // delivery.
        const std::scoped_lock lock(mail->mutex);
        reports.swap(mail->reports);
    }
    for (const auto& report : reports)
        report();
}

} // namespace Engine
