/*
 * Shows each need of a special box as a picture with a count, and opens the item's chain on a tap.
 */
#include "forms/board/ShowNeedArea.h"

#include "board/pieces/TileSpecialData.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIHelper.h"

#include <fmt/format.h>

namespace Lumbrook {

ItemNeedEle::ItemNeedEle(Mount mount) : View(mount)
{
    OnClick("", [this] { UIExtension::OpenUIForm(UIFormId::ItemChainForm, curNeedItemId); });
}

void ItemNeedEle::Init(ItemCount need, int curNum)
{
    curNeedItemId = need.x;
    showNeedItemImg.Show(UIHelper::GetGameSprite(need.x));
    showNeedInfoTxt.SetText(fmt::format("{}/{}", curNum, need.y));
    showFinishImg.SetActive(curNum == need.y);
}

void ShowNeedArea::Init(const TileSpecialData& box)
{
    const std::vector<ItemCount>& needs = box.Needs();
    // Elements beyond the number of needs are hidden.
    for (size_t i = 0; i < itemNeedEle.size(); ++i) {
        itemNeedEle[i].SetActive(i < needs.size());
        // CurDrops holds what is still missing: with 3 wanted and 1 missing, the label reads 2/3.
        // The finish mark appears when nothing is missing.
        if (i < needs.size())
            itemNeedEle[i].Init(needs[i], needs[i].y - box.CurDrops()[i]);
    }
}

} // namespace Lumbrook
