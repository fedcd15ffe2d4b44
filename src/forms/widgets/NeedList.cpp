/*
 * Pairs an order's needs with the card's child views by index. Init assigns the pieces, and
 * Reflash then updates only their ticks, so it expects the order that Init was given.
 */
#include "forms/widgets/NeedList.h"

namespace Lumbrook {

NeedList::NeedList(Mount mount) : View(mount)
{
    for (const auto& child : Root().Children())
        ImageViews.emplace_back(Mount{this, *child});
}

bool NeedList::Init(const Order& order)
{
    imagePos.clear();
    // With 4 views and 6 needs only the first 4 are drawn, though IsReady still answers for the
    // order itself.
    for (size_t i = 0; i < ImageViews.size(); ++i) {
        if (i < order.Items.size()) {
            ImageViews[i].Init(order.IsMet(i), order.Items[i].x);
            imagePos.push_back(&ImageViews[i].image);
        } else {
            ImageViews[i].SetActive(false);
        }
    }
    return order.IsReady();
}

bool NeedList::Reflash(const Order& order) const
{
    // imagePos has one entry for each view in use, which keeps the spare ones out.
    for (size_t i = 0; i < imagePos.size(); ++i)
        ImageViews[i].ChangeBg(order.IsMet(i));
    return order.IsReady();
}

} // namespace Lumbrook
