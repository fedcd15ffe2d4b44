/*
 * Fills the gaps in a platform's services by writing each event, property and notification as one
 * line of JSON. Both services hand JsonLines a function that writes their own members; it puts the
 * time in front and queues the line until writing is allowed. Each service has its own file and
 * queue, but they share the clock by reference, so it must outlive them.
 */
#include "services/DesktopServices.h"

#include "engine/core/Json.h"

#include <fmt/core.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace Pellfold {

using Engine::JsonWriter;

namespace {

std::string TimeText(int64_t gameTime)
{
    const auto [year, month, day, hour, minute, second] = Engine::DateTime::FromSeconds(gameTime);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

/// Nothing depends on these lines, so one that can't be written is lost in silence.
class JsonLines {
public:
    JsonLines(std::filesystem::path path, const Engine::Clock& clock, std::function<bool()> mayWrite)
        : path(std::move(path)), clock(clock), mayWrite(std::move(mayWrite))
    {
    }

    // Queues the line before asking `mayWrite`, so a refusal loses nothing: the next call that may
    // write puts out the whole queue in order. Only another call to Add empties the queue.
    void Add(const std::function<void(JsonWriter&)>& writeMembers) const
    {
        JsonWriter line;
        line.BeginObject();
        line.Member("time", TimeText(clock.LocalSeconds()));
        writeMembers(line);
        line.EndObject();
        waiting.push_back(line.Text());
        if (!mayWrite())
            return;

        std::error_code error;
        // A file that doesn't exist yet sets the error, which skips the renaming.
        const uintmax_t size = std::filesystem::file_size(path, error);
        // The limit is 524288 bytes: with 524200 in the file, a line of 100 starts a new one.
        if (!error && size + line.Text().size() >= MostLogBytes) {
            std::filesystem::rename(path, path.string() + ".old", error);
            // The lines stay queued, and the next Add tries the renaming again.
            if (error)
                return;
        }
        std::ofstream file(path, std::ios::app);
        // The exchange empties the queue even if the file didn't open, so lines don't pile up in
        // memory while writing fails.
        for (const std::string& text : std::exchange(waiting, {}))
            file << text << '\n';
    }

private:
    std::filesystem::path path;
    const Engine::Clock& clock;
    std::function<bool()> mayWrite;
    mutable std::vector<std::string> waiting; ///< until they may be written
};

class AnalyticsFile final : public AnalyticsService {
public:
    explicit AnalyticsFile(JsonLines lines) : lines(std::move(lines)) { }

    void CheckDependencies(std::function<void(bool)> answered) override { answered(true); }
    void EnableCollection() override { }
    void EnableCrashReports() override { }

    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override
    {
        lines.Add([&](JsonWriter& line) {
            line.Member("event", std::string(name));
            line.Name("parameters");
            line.BeginObject();
            // A parameter holds one of several types, and the visit passes it to Member as the
            // type it holds.
            for (const Parameter& parameter : parameters)
                std::visit([&](const auto& value) { line.Member(parameter.name, value); }, parameter.value);
            line.EndObject();
        });
    }

    void SetUserProperty(std::string_view name, const std::string& value) override
    {
        lines.Add([&](JsonWriter& line) {
            line.Member("property", std::string(name));
            line.Member("value", value);
        });
    }

private:
    JsonLines lines;
};

class NotificationFile final : public NotificationService {
public:
    explicit NotificationFile(JsonLines lines) : lines(std::move(lines)) { }

    void Initialize(std::span<const NotificationChannel>, std::function<void()> ready) override { ready(); }
    bool Available() const override { return true; }

    // Nothing is shown to the player. The line's "time" is when it was scheduled, and "due" when
    // it should be delivered.
    void Schedule(const Notification& notification) override
    {
        lines.Add([&](JsonWriter& line) {
            line.Member("due", TimeText(notification.deliveryTime));
            line.Member("channel", notification.group);
            line.Member("title", notification.title);
            line.Member("body", notification.body);
        });
    }

private:
    JsonLines lines;
};

} // namespace

Platform WithDesktopServices(Platform platform, const std::filesystem::path& saveFolder, const Engine::Clock& clock,
                             std::function<bool()> mayWrite)
{
    // A service that the platform brought along is kept; only a null one is replaced.
    if (!platform.analytics)
        platform.analytics =
            std::make_shared<AnalyticsFile>(JsonLines(saveFolder / "analytics.jsonl", clock, mayWrite));
    if (!platform.notifications)
        platform.notifications =
            std::make_shared<NotificationFile>(JsonLines(saveFolder / "notifications.jsonl", clock, mayWrite));
    return platform;
}

} // namespace Pellfold
