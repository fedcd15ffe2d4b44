// Keeps the shop's stock, its three energy packs and the gift offers that take turns.
#pragma once

#include "data/GameSetting.h"
#include "data/RewardRows.h"
#include "framework/Enums.h"
#include "framework/GameComponent.h"
#include "meta/shop/ShopGift.h"

#include <string_view>
#include <vector>

namespace Pellfold {
class IAPController;
struct Product;
} // namespace Pellfold

namespace Lumbrook {

/// In the order of their shelf.
enum class EnergyPack { Diamond, Free, Ads };

/// The Buy operations record a sale; the buyer has checked the stock, and pays and grants by itself.
class ShopManager : public GameComponent {
public:
    /// A slot with a larger id holds a gift; one up to this waits for a gift of that type.
    static constexpr int GiftStart = 1000;

    /// The turn of the gifts happens only here.
    void Init() override;
    /// Restocks for the day, if that hasn't been done yet: at start-up, and when the date changes in play.
    void CheckToday();

    bool ShopIsOpen() const;
    bool HasTip() const;

    static const DRShop& GetShopTable(int id);
    static std::vector<DRShop> DailyItems() { return Shelf(ShopItemType::Daily); }
    static std::vector<DRShop> EnergyItems() { return Shelf(ShopItemType::Energy); }
    static std::vector<DRShop> DiamondItems() { return Shelf(ShopItemType::Diamond); }
    static std::vector<DRShop> GoldItems() { return Shelf(ShopItemType::Gold); }

    const std::vector<ItemCount>& DailyItems_state() const { return Data().DailyItems_state; }
    void BuyDailyItem(size_t index);

    /// Items_storage, Items_event or Items_activity, whichever belongs to the board that the player is on.
    const std::vector<ItemCount>& FlashItems() const { return CurFlashStock(); }
    void BuyRefreshItem(size_t index);
    void ReflashItem(bool save);
    void ReflashEventItem(bool save);
    void ReflashActivityItem(bool save);

    int DiamondEnergyPrice() const;
    int LeftFreeEnergy() const { return GameConstant::ShopFreeEnergyNum - Data().EnergyPurchaseNum_free; }
    int LeftAdsEnergy() const { return GameConstant::ShopMaxWatchAdNum - Data().EnergyPurchaseNum_ads; }
    bool HasFreeEnergy() const { return hasFreeEnergy; }
    /// Seconds until the next free pack.
    int64_t EnergyTime() const { return energyTime; }
    void BuyEnergy(EnergyPack pack);

    const std::vector<ShopGift>& CurGifts() const { return Gifts; }
    bool IsOnSale(const ShopGift& gift) const;
    /// Offers a gift in place of the running one of its type, which waits for another turn.
    void AddGift(int giftId);
    void BuyGift(const ShopGift& gift);
    /// Queues the pop-up. GiftForm is opened with the ShopGift.
    static void OpenGiftForm(const ShopGift& gift);

    void SetIAPController(const IAPController* controller) { iAPController = controller; }
    /// None unless the store is ready and sells it.
    const Product* GetProduct(std::string_view productId) const;

    /// Counts as taken today what the shop gives for nothing or for an ad: it came back older than the wallet.
    void SettleOlder();

private:
    static ShopData& Data() { return GameSetting::CurShopData(); }
    static std::vector<DRShop> Shelf(ShopItemType key);
    static std::vector<ItemCount>& CurFlashStock();
    static std::vector<ItemCount> DrawStock(int upperShelf, bool atRandom);

    void StartNewDay();
    void CheckFreeEnergy();
    void SetHasFreeEnergy(bool has);
    void AnnounceTip() const;

    void InitGift();
    void Offer(GiftAttr& slot, int giftId);
    bool OfferNext(GiftAttr& slot, int type);

    std::vector<ShopGift> Gifts;
    bool hasFreeEnergy = false;
    int64_t energyTime = 0;
    Job energyTimer;
    const IAPController* iAPController = nullptr;
};

} // namespace Lumbrook
