// Schedules the local notifications: tomorrow's reminder, and news such as free energy.
#pragma once

#include "engine/core/Inbox.h"
#include "services/Platform.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Pellfold {

class NotificationComponent {
public:
    explicit NotificationComponent(std::shared_ptr<NotificationService> manager);

    void Init();
    void OnNews(std::string_view titleKey, std::string_view textKey, int64_t seconds);

    /// One sent while the service is starting waits for it. One without a group goes to the default channel.
    void SendNotification(Notification notification);

private:
    void OnReady();
    void SendLocalized(std::string_view titleKey, std::string_view textKey, int64_t deliveryTime, const char* channel);

    std::shared_ptr<NotificationService> manager;
    std::vector<Notification> waiting;
    bool ready = false;
    Engine::Inbox inbox;
};

} // namespace Pellfold
