/*
 * Shows the selected piece and the one offer that suits its state. Open subscribes to selection
 * and board changes, and both lead to InitShow, which redraws text and buttons; a timer redraws
 * only the buttons, so that countdowns move and offers change as waits end. OfferFor alone decides
 * what is offered, and ShowActions turns that into buttons and prices. A tap runs a small action
 * on the piece, and then the bar is drawn again. The selection is a handle, which is tested before
 * use because the piece can disappear.
 */
#include "forms/board/ItemInfoShow.h"

#include "board/BoardManager.h"
#include "board/views/TileChestEntity.h"
#include "board/views/TileResBoxEntity.h"
#include "board/views/TileSpecialEntity.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "framework/time/TimeUtility.h"
#include "framework/ui/UIExtension.h"
#include "meta/economy/GameManager.h"
#include "services/AdsExtension.h"

#include <fmt/format.h>

namespace Lumbrook {
namespace {

constexpr float ReflashPeriod = 1;

/// The bar offers one thing at a time.
enum class Offer { Nothing, UnlockNet, AdForBubble, BreakBubble, OpenChest, SpeedUp, Sell, Feed };

bool IsNetted(const TileEntity& piece)
{
    return piece.TileData().CheckerType() == CheckerType::SpiderNet;
}

// The order of the tests is the priority. A net hides whatever the piece could do otherwise, then
// comes the bubble, so a chest under a net offers only the unlocking.
Offer OfferFor(const TileEntity& piece)
{
    if (IsNetted(piece))
        return Offer::UnlockNet;
    if (piece.Bubble())
        return piece.TileData().ItemId() == GameConstant::BubbleFixDrop ? Offer::AdForBubble : Offer::BreakBubble;
    // A special box ends the search here, so it never reaches the tests for speeding up or
    // selling.
    if (const auto* box = dynamic_cast<const TileSpecialEntity*>(&piece))
        return box->ShowNeed() ? Offer::Feed : Offer::Nothing;
    if (const auto* chest = dynamic_cast<const TileChestEntity*>(&piece); chest && chest->IsNeedOpen())
        return Offer::OpenChest;

    // A piece that is still waiting can be sped up but not sold; selling comes back once the wait
    // is 0.
    const auto* timed = dynamic_cast<const TileTimedEntity*>(&piece);
    if (timed && timed->CurColdTime() > 0)
        return Offer::SpeedUp;
    // Timed pieces and normal items can be sold, but only from the player level in SellOpenLevel.
    const bool sellable = timed || piece.TileData().Type() == ItemType::Normal;
    return sellable && GameMain::GameManager().Level() >= GameConstant::SellOpenLevel ? Offer::Sell : Offer::Nothing;
}

bool SpendDiamonds(int price)
{
    return GameMain::GameManager().ConsumeReward(RewardType::Diamond, price, true);
}

// A normal item is sold at once. Others go through a form that gets a handle, since the piece may
// be gone by the time the player answers.
void SellItem(TileEntity& piece)
{
    if (piece.TileData().Type() == ItemType::Normal)
        GameMain::Board().SellTileEntity(piece);
    else
        UIExtension::OpenUIForm(UIFormId::SellConfirmForm, Handle(&piece));
}

// The state is tested before the payment, as && stops at the first false: a piece without a net
// costs no diamonds. The bubble and speed-up actions below follow the same order.
void UnLockItem(TileEntity& piece)
{
    if (IsNetted(piece) && SpendDiamonds(piece.TileData().UnlockSpiderPrice()))
        GameMain::Board().UnlockSpider(piece);
}

void BreakBubbleByDiamonds(TileEntity& piece)
{
    if (piece.Bubble() && SpendDiamonds(piece.TileData().BreakBubblePrice()))
        GameMain::Board().BreakBubble(piece.Row(), piece.Col());
}

void SpeedUp(TileEntity& piece)
{
    // The cast gives null for a piece without a timer, and the wait is tested again because it may
    // have ended since the button was drawn.
    auto* timed = dynamic_cast<TileTimedEntity*>(&piece);
    if (timed && timed->CurColdTime() > 0 && SpendDiamonds(timed->SpeedPrice()))
        timed->SpeedUp();
}

void OpenChest(TileEntity& piece)
{
    if (auto* chest = dynamic_cast<TileChestEntity*>(&piece))
        chest->OpenChest();
}

} // namespace

ItemInfoShow::ItemInfoShow(Mount mount) : View(mount)
{
    OnClick("showItemChainBtn", &ItemInfoShow::ShowItemChainInfo);
    OnClick("watchAdsBtn", &ItemInfoShow::WatchAds);
    OnAction("sellItemBtn", SellItem);
    OnAction("unlockItemBtn", UnLockItem);
    OnAction("breakBubbleBtn", BreakBubbleByDiamonds);
    OnAction("speedUpBtn", SpeedUp);
    OnAction("openChestBtn", OpenChest);
}

void ItemInfoShow::OnAction(std::string_view button, void (*action)(TileEntity&))
{
    OnClick(button, [this, action] {
        SoundExtension::PlayUISound(SoundID::UI_Click);
        // The action may remove the piece, so the bar is redrawn from the handle afterwards and
        // not from the reference.
        if (curShowEntity)
            action(*curShowEntity);
        InitShow();
    });
}

void ItemInfoShow::Open()
{
    Subscribe<CurItemChangeEventArgs>([this](const CurItemChangeEventArgs& change) { ShowItemInfo(change.curEntity); });
    // A selected special box may have been fed.
    Subscribe<TileChangeEventArgs>([this] { InitShow(); });
    // Clears the selection left from an earlier opening and draws the empty bar.
    ShowItemInfo({});
    Repeat(ReflashPeriod, [this] { ShowActions(); });
}

void ItemInfoShow::ShowItemInfo(Handle<TileEntity> piece)
{
    curShowEntity = std::move(piece);
    InitShow();
}

void ItemInfoShow::InitShow()
{
    ShowActions();
    // The node is shown only with a piece, since there is nothing to tell about an empty
    // selection.
    btnInfo.SetActive(static_cast<bool>(curShowEntity));
    if (curShowEntity)
        return Describe(*curShowEntity);
    titleTxt.SetText(Localize("No item"));
    infoTxt.SetText(Localize("Click on an item to display its information"));
    showItemImg.Show(ArtExtension::GetUISprite(GameConstant::NoItemImgShow));
    showItemBG.sprite = ArtExtension::GetUISprite(GameConstant::ItemBGSprite_Normal);
}

void ItemInfoShow::Describe(const TileEntity& piece)
{
    const TileData& data = piece.TileData();
    std::string title = fmt::format("{} {}", Localize(data.Name()), Localize("Level", data.Level()));
    std::string_view info = data.ItemInstruction();
    // The net is tested before the bubble, as in OfferFor, so that text and button agree.
    if (IsNetted(piece)) {
        info = "This item is locked. Drag aother same item to its top to unlock it.";
    } else if (piece.Bubble()) {
        title += fmt::format(" ({})", Localize("Bubble"));
        info = "You need to break this bubble.";
    }
    titleTxt.SetText(title);
    infoTxt.SetText(Localize(info));
    showItemImg.Show(ArtExtension::GetGameSprite(data.Image()));
    // A merge id of 0 selects the top frame.
    showItemBG.sprite = ArtExtension::GetUISprite(data.MergeId() != 0 ? GameConstant::ItemBGSprite_Normal
                                                                      : GameConstant::ItemBGSprite_Top);
}

void ItemInfoShow::ShowActions()
{
    const Offer offer = curShowEntity ? OfferFor(*curShowEntity) : Offer::Nothing;
    const auto* generator = curShowEntity.As<TileResBoxEntity>();
    // A generator offers the ad only while CanShowAds allows it; other waiting pieces offer it
    // during the whole wait.
    const bool adForWait = offer == Offer::SpeedUp && (!generator || generator->CanShowAds());
    watchAdsBtn.SetActive(adForWait || offer == Offer::AdForBubble);
    speedUpBtn.SetActive(offer == Offer::SpeedUp);
    sellItemBtn.SetActive(offer == Offer::Sell);
    unlockItemBtn.SetActive(offer == Offer::UnlockNet);
    breakBubbleBtn.SetActive(offer == Offer::BreakBubble);
    openChestBtn.SetActive(offer == Offer::OpenChest);
    itemNeedArea.SetActive(offer == Offer::Feed);

    // The casts below need no test of their own, because OfferFor returns each of these offers
    // only after the same cast has succeeded.
    switch (offer) {
    case Offer::UnlockNet: return unlockNumTxt.SetNumber(curShowEntity->TileData().UnlockSpiderPrice());
    case Offer::BreakBubble: return bubbleCostNum.SetNumber(curShowEntity->TileData().BreakBubblePrice());
    case Offer::Sell: return sellPriceTxt.SetNumber(curShowEntity->TileData().SellPrice());
    case Offer::OpenChest:
        return openTimeTxt.SetText(TimeUtility::SecToTime(curShowEntity.As<TileChestEntity>()->OpenNeedTime()));
    case Offer::Feed: return itemNeedArea.Init(curShowEntity.As<TileSpecialEntity>()->SpecialData());
    case Offer::SpeedUp: {
        const TileTimedEntity& timed = *curShowEntity.As<TileTimedEntity>();
        const int left = timed.CurColdTime();
        // Generators show their wait through SecToHour, the others through SecToTime.
        SpeedTimeText.SetText(generator ? TimeUtility::SecToHour(left) : TimeUtility::SecToTime(left));
        return SpeedPriceText.SetNumber(timed.SpeedPrice());
    }
    case Offer::AdForBubble:
    case Offer::Nothing: return;
    }
}

void ItemInfoShow::ShowItemChainInfo()
{
    if (curShowEntity)
        UIExtension::OpenUIForm(UIFormId::ItemChainForm, curShowEntity->TileData().ItemId());
}

void ItemInfoShow::WatchAds()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    // Nobody should sit through an ad for a wait that has ended since the last refresh.
    InitShow();
    // The button has just been set from the current state, so it serves as the answer. It is also
    // hidden without a piece, which is why the handle can be used below.
    if (!watchAdsBtn.Active())
        return;

    const AdsPosition placement = curShowEntity->Bubble() ? AdsPosition::Bubble : AdsPosition::SpeedUp;
    // The callback keeps its own handles, since the selection can change and the piece or the bar
    // can disappear while the ad runs. The placement is fixed now, so the reward fits what was
    // offered.
    AdsExtension::ShowAds(placement, [placement, piece = curShowEntity, bar = Handle(this)](bool ok) {
        if (!ok || !piece)
            return;
        if (placement == AdsPosition::SpeedUp)
            piece.As<TileTimedEntity>()->SpeedUp();
        else if (piece->Bubble())
            GameMain::Board().BreakBubble(piece->Row(), piece->Col());
        // Redraws whatever is selected by now, which may be another piece.
        if (bar)
            bar->InitShow();
    });
}

} // namespace Lumbrook
