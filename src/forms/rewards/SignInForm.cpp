/*
 * Hands each day's item its state, worked out from the number of days signed.
 */
#include "forms/rewards/SignInForm.h"

#include "meta/economy/MainUseDataManager.h"

namespace Lumbrook {

SignInForm::SignInForm(Mount mount) : UGuiForm(mount)
{
    OnClick("CloseBtn", [this] { CloseBtnClick(); });
}

void SignInForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    ShowSignInItem(userData.As<int>());
}

void SignInForm::ShowSignInItem(int days)
{
    // With 3 days signed, days 1 to 3 are HaveSign, day 4 is ReadySign and the rest are NotReady.
    // The last day has its own larger item, so firstDays covers only those before it.
    for (int day = 1; day <= MainUseDataManager::SignDays; ++day) {
        SignInItem& item = day == MainUseDataManager::SignDays ? lastDay : firstDays.at(day - 1);
        if (day <= days)
            item.Init(day, SignInType::HaveSign);
        else
            item.Init(day, day == days + 1 ? SignInType::ReadySign : SignInType::NotReady);
    }
}

} // namespace Lumbrook
