// What the cards of the order strip share: the needs with their ticks, the reward, and a button that delivers once.
#pragma once

#include "engine/ui/Label.h"
#include "forms/widgets/NeedList.h"

#include <array>

namespace Lumbrook {

class OrderCard : public View {
public:
    /// Brings a card that is on show up to date, unless its order has been delivered.
    void Reflash();

    Node& DoneBtnObj = Bind("DoneBtn");

protected:
    /// By the number of needs.
    using Widths = std::array<float, 4>;
    static constexpr Widths WithPortrait{0, 180, 230, 290};

    OrderCard(Mount mount, const Widths& widths);

    void ShowOrder(const Order& order, int reward);
    /// Returns whether the order has just become ready.
    bool ReflashNeeds(const Order& order);
    /// From the tap that delivers until the card is hidden.
    bool IsLeaving() const { return delivery.Running(); }
    bool CanDone() const { return DoneBtnObj.Active(); }

    virtual void OnReflash() = 0;
    /// False if the order is refused.
    virtual bool Deliver(NeedImages images) = 0;
    /// Plays after a delivery, and ends by hiding the card.
    virtual Routine Leave() = 0;

    Widget& TaskParent = dynamic_cast<Widget&>(Root());
    const Widths Width;

private:
    void DoneBtnClick();

    NeedList ImageViews{Part("ImageViews")};
    Label& StarNumText = Bind<Label>("StarNumText");
    Job delivery;
};

} // namespace Lumbrook
