// The pieces that an order asks for, on its card: a node whose children are each a TaskImageView.
#pragma once

#include "board/orders/Order.h"
#include "forms/widgets/TaskImageView.h"

namespace Lumbrook {

class NeedList : public View {
public:
    explicit NeedList(Mount mount);

    /// Shows the order's needs and hides the spare views. Both return whether the order is ready.
    bool Init(const Order& order);
    bool Reflash(const Order& order) const;

    NeedImages Images() const { return imagePos; }

private:
    std::deque<TaskImageView> ImageViews;
    std::vector<Image*> imagePos;
};

} // namespace Lumbrook
