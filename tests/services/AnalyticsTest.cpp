/*
 * Checks the events that the game reports, against a scripted service and against the desktop's
 * log file. The scripted service's answer to the dependency check comes from another thread and
 * waits for a scheduler update. The desktop's events can be read from the file as soon as they are
 * logged.
 */
#include "services/DesktopServices.h"
#include "services/EventTrack.h"
#include "services/ScriptedServices.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

using namespace Pellfold;
using Lumbrook::EventTrack;

TEST(Analytics, StartsOnlyWhenTheServiceIsAvailable)
{
    Engine::Living<Engine::Scheduler> scheduler;
    for (const bool available : {false, true}) {
        const auto service = std::make_shared<ScriptedAnalytics>();
        const Engine::Living<EventTrack> eventTrack(service);
        OnAnotherThread(service->answerCheck, available);
        EXPECT_TRUE(service->calls.empty());
        scheduler->Update(1);
        // The order counts: collection is enabled before the first event is logged.
        const std::vector<std::string> startUp{"(collection)", "app_open", "(crash reports)"};
        EXPECT_EQ(service->calls, available ? startUp : std::vector<std::string>{});
    }
}

TEST(Analytics, OnTheDesktopEventsAreLinesOfAFileThatStaysSmall)
{
    const ScratchFolder folder;
    const Engine::SimulatedClock clock({2027, 3, 1, 10});
    const Engine::Living<Engine::Scheduler> scheduler;
    const Engine::Living<EventTrack> eventTrack(WithDesktopServices({}, folder.path, clock).analytics);

    EventTrack::ConsumeGold(50, EventTrack::Place::FlashItemForGold);
    EXPECT_EQ(folder.Read("analytics.jsonl"),
              R"({"time":"2027-03-01 10:00:00","event":"spend_virtual_currency",)"
              R"("parameters":{"value":50,"virtual_currency_name":"golds","item_name":3}})"
              "\n");

    // Each line carries an id of a fifth of the limit and some text around it, so at most four fit
    // in a file. Twelve need at least three files' worth, which makes the log roll over more than
    // once.
    for (int i = 0; i < 12; ++i)
        EventTrack::Purchase({.id = std::string(MostLogBytes / 5, 'x')});
    EventTrack::GuideStep(7);
    EXPECT_THAT(folder.Read("analytics.jsonl"), testing::EndsWith("\"guide_step_7\",\"parameters\":{}}\n"));
    EXPECT_LE(folder.Read("analytics.jsonl").size(), MostLogBytes);
    EXPECT_LE(folder.Read("analytics.jsonl.old").size(), MostLogBytes);
}
