/*
 * Matches an order's entries against the free pieces of the open board, and takes one piece for
 * each entry once all of them can be met.
 */
#include "board/orders/Order.h"

#include "board/BoardManager.h"
#include "engine/ui/Image.h"
#include "framework/GameMain.h"
#include "framework/ui/EffectArgs.h"
#include "framework/ui/UIExtension.h"

#include <algorithm>

namespace Lumbrook {

bool Order::Wants(int itemId) const
{
    return std::ranges::find(Items, itemId, &ItemCount::x) != Items.end();
}

bool Order::IsMet(size_t entry) const
{
    const int itemId = Items[entry].x;
    // Entries for the same item need a piece each. With one free piece and two such entries, the
    // first finds 1 > 0 and is met, the second finds 1 > 1 and is not.
    const auto spokenFor = std::ranges::count(std::span(Items).first(entry), itemId, &ItemCount::x);
    return GameMain::Board().CountItem(itemId) > spokenFor;
}

bool Order::IsReady() const
{
    for (size_t entry = 0; entry < Items.size(); ++entry)
        if (!IsMet(entry))
            return false;
    return true;
}

bool Order::TakePieces(NeedImages images) const
{
    if (!IsReady())
        return false;
    for (size_t entry = 0; entry < Items.size(); ++entry) {
        const Vec3 cell = GameMain::Board().RemoveTile(Items[entry].x);
        // An entry without a picture still gives up its piece, but nothing flies.
        if (entry < images.size())
            UIExtension::OpenUIForm(UIFormId::ItemEffectForm,
                                    ItemEffectArgs{cell, images[entry]->sprite, images[entry]->WorldPosition()});
    }
    return true;
}

} // namespace Lumbrook
