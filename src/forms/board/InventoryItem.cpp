/*
 * Runs one bag cell in either of two states, set by Init for a slot and by InitBuy for an offer. A
 * tap on an item moves it to the board, while a tap on the offer takes the gold and then tells the
 * owner through the callback.
 */
#include "forms/board/InventoryItem.h"

#include "board/BoardMainManager.h"
#include "data/ResManager.h"
#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "meta/economy/GameManager.h"
#include "services/EventTrack.h"

#include <utility>

namespace Lumbrook {

InventoryItem::InventoryItem(Mount mount, std::function<void()> onSlotPaid) : View(mount)
{
    OnClick("Btn", &InventoryItem::BtnClick);
    OnClick("buySlot", [this, onSlotPaid = std::move(onSlotPaid)] {
        SoundExtension::PlayUISound(SoundID::UI_Click);
        if (PayForSlot())
            onSlotPaid();
    });
}

void InventoryItem::Init(std::optional<CheckerItemAttr> entry)
{
    curItem = std::move(entry);
    buySlot.SetActive(false);
    itemImg.SetActive(curItem.has_value());
    if (curItem)
        itemImg.Show(ResManager::GetItemSprite(curItem->ItemId));
}

void InventoryItem::InitBuy(int slotNumber)
{
    // Init has to come first, since it hides the offer that is shown below.
    Init(std::nullopt);
    maxNum = slotNumber;
    buySlot.SetActive(true);
    PriceText.SetNumber(ResManager::GetBagPrice(maxNum));
}

void InventoryItem::BtnClick()
{
    if (!curItem)
        return;
    SoundExtension::PlayUISound(SoundID::UI_Click);
    BoardManager& board = GameMain::BoardMain();
    // The item leaves the bag only after the board has taken it, so a full board costs the player
    // nothing.
    if (!board.BagToBoard(*curItem))
        return UIExtension::OpenTipForm("No Space!");
    board.RemoveFormBag(*curItem);
    Init(std::nullopt);
}

bool InventoryItem::PayForSlot() const
{
    // Looked up by the same slot number as the label, so the price charged matches the one shown.
    const int price = ResManager::GetBagPrice(maxNum);
    if (!GameMain::GameManager().ConsumeReward(RewardType::Gold, price, true))
        return false;
    EventTrack::ConsumeGold(price, EventTrack::Place::BagSlot);
    return true;
}

} // namespace Lumbrook
