/*
 * Refills the template's fixed set of item views on each opening, from the number of companions at
 * that moment.
 */
#include "forms/tasks/RoleForm.h"

#include "framework/GameMain.h"
#include "meta/economy/GameManager.h"

namespace Lumbrook {

RoleForm::RoleForm(Mount mount) : UGuiForm(mount)
{
    OnClick("CloseBtn", [this] { CloseBtnClick(); });
}

void RoleForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    ShowReward.SetActive(false);
    for (int slot = 0; RoleItemView & item : Items) {
        // With RoleNum at 2, slots 0 and 1 are filled and later ones hidden.
        item.SetActive(slot < GameMain::GameManager().RoleNum());
        if (item.Active())
            item.Init(slot);
        ++slot;
    }
}

} // namespace Lumbrook
