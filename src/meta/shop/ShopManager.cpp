/*
 * Restocks the shop once a day, draws the rows for its flash shelves, counts the energy packs
 * taken and announces whether anything is to be had for nothing or for an ad. Shelf stock and pack
 * counts live in the saved shop data, while the free-pack flag and its countdown live only in
 * memory, so Init works them out again. A sale lowers a stock or raises a count and then saves.
 * SetHasFreeEnergy announces the tip when the flag flips; other changes call AnnounceTip
 * themselves.
 */
#include "meta/shop/ShopManager.h"

#include "engine/core/Random.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/time/TimeComponent.h"
#include "framework/time/TimeUtility.h"
#include "meta/economy/GameManager.h"
#include "services/EventTrack.h"
#include "services/IAPController.h"
#include "services/NotificationComponent.h"
#include "services/SDKComponent.h"

#include <algorithm>
#include <utility>

namespace Lumbrook {
namespace {

constexpr size_t DailyOffers = 2;
constexpr size_t OffersPerFlashShelf = 3;
constexpr int ShelvesPerBranch = 10;
constexpr int ShelvesPerActivity = 100;

constexpr int EnergyPriceStep = 10;
constexpr int EnergyPriceSteps = 5;
constexpr int FreeEnergyHours = 2;
constexpr int FreeEnergyGraceSeconds = 60; // nobody is made to wait for less than this

} // namespace

void ShopManager::Init()
{
    GameComponent::Init();
    SetIAPController(Game::SDK().StoreController());
    // The reset comes before CheckFreeEnergy, which looks at the counts that it clears.
    if (!TimeUtility::IsToday(Data().ReflashTime))
        StartNewDay();
    InitGift();
    CheckFreeEnergy();
}

void SettleOlderShop()
{
    GameMain::ShopManager().SettleOlder();
}

// The shop came back from a backup older than the wallet: what it gives for nothing or for an ad counts as taken, as
// it may have been since.
void ShopManager::SettleOlder()
{
    ShopData& data = Data();
    data.EnergyPurchaseNum_free = std::max(data.EnergyPurchaseNum_free, GameConstant::ShopFreeEnergyNum);
    data.EnergyPurchaseNum_ads = std::max(data.EnergyPurchaseNum_ads, GameConstant::ShopMaxWatchAdNum);
    // StartNewDay clears the counts but not this time, so the two-hour wait holds across a change
    // of date.
    data.FreeEnergyTime = TimeUtility::HourLater(FreeEnergyHours);
    // Rows with another kind of price keep their stock, and ids that the table doesn't have are
    // skipped.
    for (auto* shelf : {&data.DailyItems_state, &data.Items_storage, &data.Items_event, &data.Items_activity})
        for (ItemCount& stock : *shelf)
            if (const DRShop* row = Table<DRShop>().Find(stock.x);
                row && (row->PriceType == ShopPriceType::Free || row->PriceType == ShopPriceType::Ads))
                stock.y = 0;
    Log("the shop is older than the wallet: what it gives for nothing counts as taken today");
    GameSetting::SaveShop();
    // A countdown still running would otherwise end by offering a free pack, though none is left.
    TimeComponent::RemoveTimer(energyTimer);
    CheckFreeEnergy();
    AnnounceTip();
}

void ShopManager::CheckToday()
{
    if (TimeUtility::IsToday(Data().ReflashTime))
        return;
    StartNewDay();
    // Free packs are to be had again, unless one is on its way already.
    if (!energyTimer.Running())
        CheckFreeEnergy();
    AnnounceTip();
}

void ShopManager::StartNewDay()
{
    ShopData& data = Data();
    data.DailyItems_state.clear();
    // The first two daily rows in table order, one of each, or fewer if the table has fewer.
    for (const DRShop& row : DailyItems())
        if (data.DailyItems_state.size() < DailyOffers)
            data.DailyItems_state.push_back({row.Id, 1});
    ReflashItem(false);
    ReflashEventItem(false);
    ReflashActivityItem(false);
    data.EnergyPurchaseNum_diamond = data.EnergyPurchaseNum_free = data.EnergyPurchaseNum_ads = 0;
    data.ReflashTime = TimeUtility::currentTimeSecs();
    GameSetting::SaveShop();
}

bool ShopManager::ShopIsOpen() const
{
    return GameSetting::CurUserData().Level >= GameConstant::ShopOpenLevel;
}

bool ShopManager::HasTip() const
{
    // Only the first daily row counts here; the second lights no tip.
    const bool dailyGiftLeft = !DailyItems_state().empty() && DailyItems_state().front().y > 0;
    return dailyGiftLeft || hasFreeEnergy || LeftAdsEnergy() > 0;
}

void ShopManager::AnnounceTip() const
{
    Fire<TipChangeEventArgs>(TipType::Shop, HasTip());
}

const Product* ShopManager::GetProduct(std::string_view productId) const
{
    const Product* product = iAPController ? iAPController->GetProduct(productId) : nullptr;
    return product && product->availableToPurchase ? product : nullptr;
}

// The shelves.

const DRShop& ShopManager::GetShopTable(int id)
{
    return Table<DRShop>()[id];
}

std::vector<DRShop> ShopManager::Shelf(ShopItemType key)
{
    std::vector<DRShop> rows = Table<DRShop>().All();
    std::erase_if(rows, [key](const DRShop& row) { return row.ItemType != key; });
    return rows;
}

/// Three rows of the upper shelf, and three of the lower one, whose key is the next.
std::vector<ItemCount> ShopManager::DrawStock(int upperShelf, bool atRandom)
{
    std::vector<ItemCount> stock;
    for (const int key : {upperShelf, upperShelf + 1}) {
        // Shelf hands out a copy, so erasing a drawn row keeps it from coming up twice and leaves
        // the table whole.
        std::vector<DRShop> rows = Shelf(ShopItemType{key});
        if (rows.size() < OffersPerFlashShelf)
            throw Error("the table Shop has {} rows for shelf {}, expected {}", rows.size(), key, OffersPerFlashShelf);
        for (size_t drawn = 0; drawn < OffersPerFlashShelf; ++drawn) {
            const auto row = rows.begin() + (atRandom ? Game::Random().Range(0, static_cast<int>(rows.size())) : 0);
            stock.push_back({row->Id, GameConstant::ShopFlashMaxNum});
            rows.erase(row);
        }
    }
    return stock;
}

void ShopManager::ReflashItem(bool save)
{
    Data().Items_storage = DrawStock(static_cast<int>(ShopItemType::NormalRefresh_Up), true);
    if (save)
        GameSetting::SaveShop();
}

void ShopManager::ReflashEventItem(bool save)
{
    // A branch type below Mermaid uses Mermaid's shelves.
    const int branch = static_cast<int>(std::max(GameSetting::CurBranchData().curBranchType, BranchType::Mermaid));
    Data().Items_event = DrawStock(branch * ShelvesPerBranch + static_cast<int>(ShopItemType::NormalRefresh_Up), true);
    if (save)
        GameSetting::SaveShop();
}

void ShopManager::ReflashActivityItem(bool save)
{
    const int activity = std::max(GameSetting::CurActivityData().ActivityType, 1);
    // Activity 2 gets shelves 201 and 202; the floor of 1 keeps activity 0 from reaching shelves 1
    // and 2.
    Data().Items_activity = DrawStock(activity * ShelvesPerActivity + 1, false);
    if (save)
        GameSetting::SaveShop();
}

// Answers a reference into the saved data, so a sale changes it directly. The mode is read at each
// call, so an index is good only while the player stays in the mode it was taken from.
std::vector<ItemCount>& ShopManager::CurFlashStock()
{
    switch (GameMain::GameManager().CurEnterMode()) {
    case GameMode::Branch: return Data().Items_event;
    case GameMode::Activity: return Data().Items_activity;
    default: return Data().Items_storage;
    }
}

void ShopManager::BuyRefreshItem(size_t index)
{
    --CurFlashStock().at(index).y;
    GameSetting::SaveShop();
}

void ShopManager::BuyDailyItem(size_t index)
{
    --Data().DailyItems_state.at(index).y;
    AnnounceTip();
    GameSetting::SaveShop();
}

// The energy packs.

int ShopManager::DiamondEnergyPrice() const
{
    // With none bought the price is 10, after two it is 30, and after four or more it stays at 50.
    return EnergyPriceStep * (std::clamp(Data().EnergyPurchaseNum_diamond, 0, EnergyPriceSteps - 1) + 1);
}

void ShopManager::BuyEnergy(EnergyPack pack)
{
    ShopData& data = Data();
    switch (pack) {
    case EnergyPack::Diamond: ++data.EnergyPurchaseNum_diamond; break;
    case EnergyPack::Free:
        ++data.EnergyPurchaseNum_free;
        data.FreeEnergyTime = TimeUtility::HourLater(FreeEnergyHours);
        // Count and time are set first, as this reads both: it drops the flag, and starts the next
        // countdown if a pack is left.
        CheckFreeEnergy();
        EventTrack::FreeEnergy(data.EnergyPurchaseNum_free);
        break;
    case EnergyPack::Ads:
        ++data.EnergyPurchaseNum_ads;
        // While ads are left the tip stays on, so only the last one can change it.
        if (LeftAdsEnergy() == 0)
            AnnounceTip();
        break;
    }
    GameSetting::SaveShop();
}

void ShopManager::CheckFreeEnergy()
{
    // Negative once the time has passed, which counts as ready. With packs left, 7200 starts a
    // countdown, while 45 is within the grace and offers the pack at once.
    const int64_t left = Data().FreeEnergyTime - TimeUtility::currentTimeSecs();
    SetHasFreeEnergy(LeftFreeEnergy() > 0 && left <= FreeEnergyGraceSeconds);
    if (hasFreeEnergy || LeftFreeEnergy() <= 0)
        return;

    const auto countDown = [this](int seconds) {
        energyTime = std::max<int64_t>(0, energyTime - seconds);
        if (energyTime > 0)
            return;
        TimeComponent::RemoveTimer(energyTimer);
        SetHasFreeEnergy(true);
    };
    energyTime = left;
    energyTimer = Game::Time().AddTimer(*this, Timer::Create(1, 1, countDown));
    Game::Notification().OnNews("Game.Name", "Free energy gift is ready for you. Don't miss it!", left);
}

void ShopManager::SetHasFreeEnergy(bool has)
{
    // The exchange answers the old value, so listeners hear only of a change.
    if (std::exchange(hasFreeEnergy, has) != has)
        AnnounceTip();
}

} // namespace Lumbrook
