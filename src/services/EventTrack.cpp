/*
 * Gives the game's events their names and parameters and passes them to the analytics service. The
 * static functions reach the one EventTrack through Engine::living, and an event sent while there
 * is none is dropped. GameStart sets properties instead of sending an event, and has no such
 * check, so it needs the object to exist.
 */
#include "services/EventTrack.h"

#include "data/GameSetting.h"
#include "engine/core/Living.h"

#include <fmt/core.h>

#include <string>
#include <utility>

namespace Lumbrook {

using Pellfold::AnalyticsService;

namespace {

constexpr int AdStarted = 2;

} // namespace

EventTrack::EventTrack(std::shared_ptr<AnalyticsService> analytics) : service(std::move(analytics))
{
    service->CheckDependencies(inbox.Relay([this](bool available) {
        if (!available)
            return;
        // Collection is turned on before "app_open" is sent. If the service isn't available,
        // neither happens.
        service->EnableCollection();
        Send("app_open");
        service->EnableCrashReports();
    }));
}

void EventTrack::GameStart()
{
    AnalyticsService& analytics = *Engine::The<EventTrack>().service;
    const UserData& user = GameSetting::CurUserData();
    analytics.SetUserProperty("gold", std::to_string(user.Gold));
    analytics.SetUserProperty("diamond", std::to_string(user.Diamond));
    analytics.SetUserProperty("level", std::to_string(user.Level));
}

void EventTrack::AdsVideo(AdsPosition position)
{
    Send("ads_video", {{"ads_pos", static_cast<int>(position)}, {"ads_action", AdStarted}});
}

void EventTrack::Purchase(const Pellfold::Product& product)
{
    Send("game_purchare", {{"product_id", product.id}});
    Send("purchase", {{"currency", product.currencyCode}, {"value", product.localizedPrice}});
}

void EventTrack::GuideStep(int step)
{
    Send(fmt::format("guide_step_{0}", step));
}

void EventTrack::ActivityLevel(BranchType branch, int level)
{
    // The event has the same name as the one in Earn; the parameters tell them apart, with
    // "fuben_index" and "fuben_level" here.
    Send("earn_virtual_currency", {{"fuben_index", static_cast<int>(branch)}, {"fuben_level", level}});
}

void EventTrack::Earn(int amount, const char* currency)
{
    Send("earn_virtual_currency", {{"value", amount}, {"virtual_currency_name", currency}});
}

void EventTrack::Spend(int price, const char* currency, Place place)
{
    Send("spend_virtual_currency",
         {{"value", price}, {"virtual_currency_name", currency}, {"item_name", static_cast<int>(place)}});
}

void EventTrack::Send(std::string_view name, std::initializer_list<AnalyticsService::Parameter> parameters)
{
    if (const EventTrack* self = Engine::living<EventTrack>)
        self->service->LogEvent(name, parameters);
}

} // namespace Lumbrook
