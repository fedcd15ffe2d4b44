/*
 * Shows one needed piece with its tick, and opens the chain of the id that Init stored when it is
 * tapped.
 */
#include "forms/widgets/TaskImageView.h"

#include "framework/GameMain.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIHelper.h"
#include "meta/guide/GuideManager.h"

namespace Lumbrook {

TaskImageView::TaskImageView(Mount mount) : View(mount)
{
    OnClick("", &TaskImageView::Click);
}

void TaskImageView::Init(bool present, int id)
{
    SetActive(true);
    itemId = id;
    image.sprite = UIHelper::GetGameSprite(id);
    ChangeBg(present);
}

void TaskImageView::Click()
{
    // Taps are ignored while a guide is running, so the chain form does not open in the middle of
    // it.
    if (!GameMain::GuideManager().IsGuide())
        UIExtension::OpenUIForm(UIFormId::ItemChainForm, itemId);
}

} // namespace Lumbrook
