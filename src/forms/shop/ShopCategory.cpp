/*
 * Serves the shop's sections with the steps of a sale: Buy settles the price, GetReward hands over
 * the goods, and ShowResetTime keeps a label counting down to midnight.
 */
#include "forms/shop/ShopCategory.h"

#include "board/BoardManager.h"
#include "forms/shop/ShopForm.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/time/TimeUtility.h"
#include "framework/ui/EffectArgs.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIHelper.h"
#include "meta/economy/GameManager.h"

namespace Lumbrook {

bool ShopCategory::Buy(const DRShop& row) const
{
    const bool gold = row.PriceType == ShopPriceType::Gold;
    // Only gold and diamonds are charged here. A free row succeeds at once, and any other price
    // type fails without a message.
    if (!gold && row.PriceType != ShopPriceType::Diamond)
        return row.PriceType == ShopPriceType::Free;
    if (GameMain::GameManager().ConsumeReward(gold ? RewardType::Gold : RewardType::Diamond, row.Price, false))
        return true;
    Form.GoCategory(gold ? ShopType::Gold : ShopType::Diamond);
    UIExtension::OpenTipForm(gold ? "No enough golds!" : "No enough diamonds!");
    return false;
}

void ShopCategory::GetReward(const DRShop& row, Vec3 from)
{
    // Ids below FirstItemId are reward types and are credited directly; the others are pieces for
    // the board.
    if (row.ItemId < GameConstant::FirstItemId)
        return GameMain::GameManager().AddReward(RewardType{row.ItemId}, row.ItemNum, from, false);
    // The board gets the pieces one by one, while a single pop-up shows their total.
    for (int piece = 0; piece < row.ItemNum; ++piece)
        GameMain::Board().AddRewardItem(row.ItemId);
    UIExtension::OpenUIForm(UIFormId::ItemAddForm, ItemAddArgs{from, UIHelper::GetGameSprite(row.ItemId), row.ItemNum});
}

void ShopCategory::ShowResetTime(Label& timeText)
{
    // Sections are opened again at each layout, and without this every one would add another
    // countdown. The job refers to the label, which must outlive it.
    resetCountdown.Stop();
    resetCountdown = Repeat(1, [&timeText] {
        const DateTime now = TimeUtility::GetToday();
        const bool midnight = now.hour == 0 && now.minute == 0 && now.second == 0;
        // At 22:15:10 the text gets 1, 44 and 49. Midnight itself reads zero instead of 23:59:59.
        timeText.SetText(midnight ? Localize("Reset after", 0, 0, 0)
                                  : Localize("Reset after", 23 - now.hour, 59 - now.minute, 59 - now.second));
    });
}

} // namespace Lumbrook
