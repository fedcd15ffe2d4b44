// The gift offers of ShopManager. Each saved slot shows one gift at a time; the others of its type wait in a queue.
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/time/TimeUtility.h"
#include "framework/ui/PopupSteps.h"
#include "meta/shop/ShopManager.h"

#include <algorithm>

namespace Lumbrook {
namespace {

constexpr int RestDays = 2; // before a gift that has no other to take turns with comes back

} // namespace

void ShopManager::InitGift()
{
    for (GiftAttr& slot : Data().SellingGifts) {
        if (slot.GiftId <= GiftStart) {
            if (slot.LastTime < TimeUtility::currentTimeSecs())
                OfferNext(slot, slot.GiftId);
            continue;
        }
        const ShopGift gift(Table<DRGift>()[slot.GiftId], slot.LastTime);
        if (!gift.IsTimeOut()) {
            Gifts.push_back(gift);
            continue;
        }
        if (!OfferNext(slot, gift.GiftType()))
            slot = {gift.GiftType(), TimeUtility::DayLater(RestDays)};
        if (gift.GiftType() != 0)
            Data().BoughtGifts.push_back({gift.Id(), gift.GiftType()});
    }
    GameSetting::SaveShop();
}

/// Takes the oldest gift of the type out of the queue and into the slot; false if there is none.
bool ShopManager::OfferNext(GiftAttr& slot, int type)
{
    std::vector<ItemCount>& queue = Data().BoughtGifts;
    const auto next = std::ranges::find(queue, type, &ItemCount::y);
    if (type == 0 || next == queue.end())
        return false;
    Offer(slot, next->x);
    queue.erase(next);
    return true;
}

void ShopManager::Offer(GiftAttr& slot, int giftId)
{
    const DRGift& row = Table<DRGift>()[giftId];
    slot = {giftId, TimeUtility::HourLater(row.HaveHour)};
    Gifts.emplace_back(row, slot.LastTime);
}

bool ShopManager::IsOnSale(const ShopGift& gift) const
{
    return std::ranges::find(Gifts, gift.Id(), &ShopGift::Id) != Gifts.end();
}

void ShopManager::AddGift(int giftId)
{
    ShopData& data = Data();
    const int type = Table<DRGift>()[giftId].Type;
    if (const auto running = std::ranges::find(Gifts, type, &ShopGift::GiftType); running != Gifts.end()) {
        data.BoughtGifts.push_back({running->Id(), type});
        std::erase_if(data.SellingGifts, [&](const GiftAttr& slot) { return slot.GiftId == running->Id(); });
        Gifts.erase(running);
    }
    Offer(data.SellingGifts.emplace_back(), giftId);
    GameSetting::SaveShop();
    OpenGiftForm(Gifts.back());
    Fire<GiftCountChangeEventArgs>();
}

void ShopManager::BuyGift(const ShopGift& gift)
{
    ShopData& data = Data();
    const int id = gift.Id();
    for (GiftAttr& slot : data.SellingGifts)
        if (slot.GiftId == id)
            slot = {gift.GiftType(), TimeUtility::currentTimeSecs()};
    // While the store was slow to answer, a newer gift may have sent this one back to the queue.
    std::erase_if(data.BoughtGifts, [id](ItemCount queued) { return queued.x == id; });
    std::erase_if(Gifts, [id](const ShopGift& offer) { return offer.Id() == id; });
    GameSetting::SaveShop();
    Fire<GiftCountChangeEventArgs>();
}

void ShopManager::OpenGiftForm(const ShopGift& gift)
{
    Game::Task().GenerateTask<OpenGiftTask>(GameConstant::TaskPriority::ShowGift, gift);
}

} // namespace Lumbrook
