// Asks for one to five stars, and sends a pleased player on to the store. Opened with the PopupStep of a ReviewTask.
#pragma once

#include "framework/ui/PopupSteps.h"
#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class ReviewForm : public UGuiForm {
public:
    explicit ReviewForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;
    void OnClose(bool isShutdown) override;

    void StarClick(int index);
    void SetStars(int count);
    void ReviewBtnClick();

    Image& BtnImage = Bind<Image>("ReviewBtn");
    std::vector<Node*> StarObjs;

    PopupStep task;
    int starNum = 0;
};

} // namespace Lumbrook
