/*
 * Registers three channels with the device's notification service and schedules notifications
 * through it. Init starts the service, whose answer reaches OnReady through the inbox. What is
 * sent before then collects in a queue, which OnReady empties after sending the reminder.
 * Localized texts take the same path as ready-made notifications, through SendNotification.
 */
#include "services/NotificationComponent.h"

#include "framework/Shorthands.h"
#include "framework/time/TimeUtility.h"

#include <utility>

namespace Pellfold {

namespace {

constexpr auto DefaultChannel = "game_channel0";
constexpr auto NewsChannel = "news_channel2";
constexpr auto ReminderChannel = "reminder_channel1";
constexpr int ReminderHour = 9;

} // namespace

NotificationComponent::NotificationComponent(std::shared_ptr<NotificationService> manager) : manager(std::move(manager))
{
}

void NotificationComponent::Init()
{
    const NotificationChannel channels[] = {
        {DefaultChannel, "Default Game Channel", "Generic notifications"},
        {NewsChannel, "News Channel", "News feed notifications"},
        {ReminderChannel, "Reminder Channel", "Reminder notifications"},
    };
    manager->Initialize(channels, inbox.Relay([this] { OnReady(); }));
}

void NotificationComponent::OnReady()
{
    // Set before the sends below, which would otherwise end up in the queue again.
    ready = true;
    // Gives the date alone; the hour is ReminderHour, so a start late in the evening still means
    // 9:00 the next day.
    const DateTime tomorrow = TimeUtility::SecsToDateTime(TimeUtility::DayLater(1));
    SendLocalized("Game.Name", "Lucky day! Your chance to win the grand prize!",
                  DateTime{tomorrow.year, tomorrow.month, tomorrow.day, ReminderHour}.ToSeconds(), ReminderChannel);
    // The exchange empties the member first, so a second call would find nothing to send twice.
    for (Notification& notification : std::exchange(waiting, {}))
        SendNotification(std::move(notification));
}

void NotificationComponent::OnNews(std::string_view titleKey, std::string_view textKey, int64_t seconds)
{
    // The argument is a delay from now, not a time of day.
    SendLocalized(titleKey, textKey, TimeUtility::currentTimeSecs() + seconds, NewsChannel);
}

void NotificationComponent::SendLocalized(std::string_view titleKey, std::string_view textKey, int64_t deliveryTime,
                                          const char* channel)
{
    SendNotification(
        {.title = Localize(titleKey), .body = Localize(textKey), .deliveryTime = deliveryTime, .group = channel});
}

void NotificationComponent::SendNotification(Notification notification)
{
    if (notification.group.empty())
        notification.group = DefaultChannel;
    // Queued until OnReady. Once ready, a notification is dropped silently if the service isn't
    // available.
    if (!ready)
        waiting.push_back(std::move(notification));
    else if (manager->Available())
        manager->Schedule(notification);
}

} // namespace Pellfold
