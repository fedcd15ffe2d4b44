/*
 * Runs the shared event track on the current branch, sells its pass through the store and handles
 * bridge rewards itself. The purchase result arrives in a callback, which may outlive the form.
 */
#include "forms/events/BranchRewardForm.h"

#include "data/BoardRows.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "meta/events/BranchManager.h"
#include "meta/shop/ShopManager.h"
#include "services/SDKExtension.h"

namespace Lumbrook {
namespace {

/// Shown where the store doesn't name a price.
constexpr auto UsualPrice = "$4.99";

std::string PassProduct()
{
    return GameConstant::EventGiftId[GameMain::BranchManager().CurBranch()];
}

} // namespace

void BranchRewardForm::OnOpen(const Argument& userData)
{
    EventTrackForm::OnOpen(userData);
    Cover.Show(GameMain::BranchManager().CurBranch());
    const Product* product = GameMain::ShopManager().GetProduct(PassProduct());
    PriceText.SetText(product ? product->localizedPriceString : UsualPrice);
}

TimedEvent& BranchRewardForm::Event() const
{
    return GameMain::BranchManager();
}

void BranchRewardForm::BuyPass()
{
    // The product is captured at the tap, so the result is compared with what was ordered. The
    // ticket is granted even if the form is gone by then; only the redraw needs it.
    SDKExtension::Buy(PassProduct(), [pass = PassProduct(), form = Handle(this)](const std::string& id, bool ok) {
        if (!ok || id != pass)
            return;
        GameMain::BranchManager().BuyTicket();
        if (form)
            form->SetTicketLevel();
    });
}

void BranchRewardForm::Grant(const TrackReward& reward, const Image& picture)
{
    const DRItem* item = Table<DRItem>().Find(reward.id);
    // Rewards that aren't in the item table, or are of another category, take the usual path.
    if (!item || item->Category != GameConstant::BridgeCategory)
        return EventTrackForm::Grant(reward, picture);
    Close();
    GameMain::BranchManager().DoBranchClear(reward.id);
}

} // namespace Lumbrook
