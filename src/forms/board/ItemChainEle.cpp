/*
 * Draws one item of a chain as current, known or undiscovered, and reports a tap with the item's
 * id.
 */
#include "forms/board/ItemChainEle.h"

#include "data/ResManager.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/assets/ArtComponent.h"

#include <utility>

namespace Lumbrook {

ItemChainEle::ItemChainEle(Mount mount, std::function<void(int itemId)> showChain) : View(mount)
{
    // The id is read at the tap, so an element that is reused for another item reports the new
    // one.
    OnClick("BgImage", [this, showChain = std::move(showChain)] { showChain(curShowItemId); });
}

void ItemChainEle::Init(int itemId, bool current, bool tip)
{
    curShowItemId = itemId;
    // The current item counts as known even if it has not been unlocked.
    const bool known = current || GameMain::Res().IsUnlcokItem(itemId);
    const char* otherFrame = known ? GameConstant::ChainSprite_Normal : GameConstant::ChainSprite_NoFound;
    BgImage.sprite = ArtExtension::GetUISprite(current ? GameConstant::ChainSprite_CurItem : otherFrame);
    TipObject.SetActive(tip && known && !current);
    Unknown.SetActive(!known);
    ItemImage.SetActive(known);
    if (known)
        ItemImage.Show(ResManager::GetItemSprite(itemId));
}

} // namespace Lumbrook
