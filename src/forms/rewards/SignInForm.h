// The seven gifts of the first week. Opened with the number of days signed so far.
#pragma once

#include "forms/rewards/SignInItem.h"
#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class SignInForm : public UGuiForm {
public:
    explicit SignInForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;
    void ShowSignInItem(int days);

    std::deque<SignInItem> firstDays = Each<SignInItem>("transPa");
    SignInBigItem lastDay{Part("transPa_low")};
};

} // namespace Lumbrook
