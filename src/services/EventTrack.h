// Every analytics event that the game sends. Sending never fails and never waits.
#pragma once

#include "engine/core/Inbox.h"
#include "framework/Enums.h"
#include "services/Platform.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace Lumbrook {

/// The App owns the one object; the static functions send through it.
class EventTrack {
public:
    /// What gold or diamonds are spent on.
    enum class Place { BagSlot = 1, DailyItem = 2, FlashItemForGold = 3, FlashItemForDiamonds = 6 };

    /// Starts the service, and sends "app_open" once that is available.
    explicit EventTrack(std::shared_ptr<Pellfold::AnalyticsService> service);

    /// Sets the user properties from the saved records.
    static void GameStart();

    static void LevelUp(int level) { Send("level_up", {{"level", level}}); }
    static void GetGold(int amount) { Earn(amount, "golds"); }
    static void GetDiamond(int amount) { Earn(amount, "diamonds"); }
    static void ConsumeGold(int price, Place place) { Spend(price, "golds", place); }
    static void ConsumeDiamond(int price, Place place) { Spend(price, "diamonds", place); }
    static void FreeEnergy(int takenToday) { Send("free_energy", {{"day_time", takenToday}}); }

    static void AdsVideo(AdsPosition position);
    static void Ads() { Send("ads_all_num"); }
    static void Purchase(const Pellfold::Product& product);

    static void GuideStart() { Send("tutorial_begin"); }
    static void GuideStep(int step);
    static void GuideComplete() { Send("tutorial_complete"); }

    static void OrderMainDone() { Send("order_main_done"); }
    static void OrderRoleDone() { Send("order_Role_done"); }
    static void OrderBoxDone() { Send("order_box_done"); }
    static void TaskDone() { Send("task_done"); }
    static void TenTaskGift() { Send("task_ten_gift"); }
    static void AreaTaskGfit() { Send("task_area_gift"); }

    /// A branch starts.
    static void ActivityTime() { Send("fuben_time"); }
    static void ActivityLevel(BranchType branch, int level);

    /// The player leaves a board for the map.
    static void BackMain() { Send("join_group", {{"group_id", "Back_main"}}); }

private:
    static void Send(std::string_view name,
                     std::initializer_list<Pellfold::AnalyticsService::Parameter> parameters = {});
    static void Earn(int amount, const char* currency);
    static void Spend(int price, const char* currency, Place place);

    std::shared_ptr<Pellfold::AnalyticsService> service;
    Engine::Inbox inbox;
};

} // namespace Lumbrook
