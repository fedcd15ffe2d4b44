/*
 * Holds back the closing tap for one second after opening, then lets a single tap run Collect.
 */
#include "forms/rewards/CollectForm.h"

namespace Lumbrook {

CollectForm::CollectForm(Mount mount) : UGuiForm(mount)
{
    OnClick("CloseBtn", [this] {
        if (!ClickTextObj.Active())
            return;
        // Hidden first, so that a second tap finds it inactive and returns.
        ClickTextObj.SetActive(false);
        Collect();
    });
}

void CollectForm::OnOpen(const Argument& userData)
{
    constexpr float AdmireSeconds = 1;

    UGuiForm::OnOpen(userData);
    ClickTextObj.SetActive(false);
    Delay(AdmireSeconds, [this] { ClickTextObj.SetActive(true); });
}

} // namespace Lumbrook
