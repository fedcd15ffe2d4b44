// Sells the board's next locked cell for diamonds.
#pragma once

#include "engine/ui/Label.h"
#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class UnLockForm : public UGuiForm {
public:
    explicit UnLockForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;
    void UnLockChecker();

    Label& unLockSpendTxt = Bind<Label>("unLockSpendTxt");
    int needSpend = 0;
};

} // namespace Lumbrook
