/*
 * Books the rewards as owed before any pop-up is shown, then sends the ticket along with what is
 * to be displayed.
 */
#include "forms/widgets/TreasureRewardArgs.h"

#include "framework/GameMain.h"
#include "framework/ui/UIExtension.h"

namespace Lumbrook {

TreasureRewardArgs TreasureRewardArgs::Create(const Sprite* sprite, const std::vector<ItemCount>& rewards,
                                              Receipts paid)
{
    return {sprite, rewards, GameMain::Pending().Add(rewards, GameMode::Normal, std::move(paid))};
}

void TreasureRewardArgs::Open() const
{
    // If the form does not open, nobody there will redeem the ticket, so it is paid here with the
    // origin as its position.
    if (!UIExtension::OpenUIForm(UIFormId::FindTreasureForm, *this))
        GameMain::Pending().Pay(Ticket, Vec3{0});
}

} // namespace Lumbrook
