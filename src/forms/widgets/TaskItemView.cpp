/*
 * Fills a slot with an item's count and picture, and remembers the id so that a later tap can open
 * the item's chain.
 */
#include "forms/widgets/TaskItemView.h"

#include "framework/GameConstant.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIHelper.h"

namespace Lumbrook {

TaskItemView::TaskItemView(Mount mount) : View(mount)
{
    OnClick("", [this] { Click(); });
}

void TaskItemView::Init(int itemId, int count)
{
    SetActive(true);
    ItemId = itemId;
    NeedText.SetText(fmt::format("x{}", count));
    // The comparison is strict, so FirstItemId itself still counts as a reward type; Click draws
    // the line at the same place.
    if (itemId > GameConstant::FirstItemId)
        ItemImage.Show(UIHelper::GetGameSprite(itemId));
}

void TaskItemView::Click() const
{
    // Gold and experience have no chain to show.
    if (ItemId <= GameConstant::FirstItemId)
        return;
    SoundExtension::PlayUISound(SoundID::UI_Click);
    UIExtension::OpenUIForm(UIFormId::ItemChainForm, ItemId);
}

} // namespace Lumbrook
