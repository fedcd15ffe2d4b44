/*
 * Gives the order cards their shared display and the tap that delivers. The done button's
 * visibility doubles as the ready flag that CanDone reads. A successful delivery starts the
 * derived card's Leave routine, and while that runs, refreshes and further taps are ignored.
 */
#include "forms/board/orders/OrderCard.h"

#include "engine/scene/Tweens.h"
#include "framework/assets/SoundExtension.h"

namespace Lumbrook {
namespace {

constexpr float PopScale = 0.6f;
constexpr float PopTime = 0.3f;

Tween PopIn(Node& node)
{
    node.KillTweens();
    node.scale = Vec2{PopScale};
    return Tweens::Scale(node, 1, PopTime).With(Ease::OutBack);
}

} // namespace

OrderCard::OrderCard(Mount mount, const Widths& widths) : View(mount), Width(widths)
{
    OnClick("DoneBtn", &OrderCard::DoneBtnClick);
}

void OrderCard::Reflash()
{
    if (Active() && !IsLeaving())
        OnReflash();
}

void OrderCard::ShowOrder(const Order& order, int reward)
{
    if (!Active())
        Play(PopIn(Root()));
    SetActive(true);
    StarNumText.SetNumber(reward);
    DoneBtnObj.SetActive(ImageViews.Init(order));
    // The number of needs is the index, so at() throws for more than three. Two needs give 230
    // with WithPortrait.
    TaskParent.SetWidth(Width.at(order.Items.size()));
}

bool OrderCard::ReflashNeeds(const Order& order)
{
    // Read before the button changes, since CanDone looks at that same button.
    const bool couldDone = CanDone();
    DoneBtnObj.SetActive(ImageViews.Reflash(order));
    return CanDone() && !couldDone;
}

void OrderCard::DoneBtnClick()
{
    if (IsLeaving())
        return;
    SoundExtension::PlayUISound(SoundID::UI_Click);
    // The button can be half a second behind the board.
    if (!Deliver(ImageViews.Images()))
        return Reflash();
    DoneBtnObj.SetActive(false);
    delivery = Start(Leave());
}

} // namespace Lumbrook
