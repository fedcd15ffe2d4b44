// The curtain of clouds and boughs before a board. Opened with the ProcedureChange.
#pragma once

#include "engine/scene/Rig.h"
#include "framework/procedures/ProcedureChange.h"
#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class LoadForm : public UGuiForm, public Curtain {
public:
    explicit LoadForm(Mount mount);

    void LoadDone() override;

private:
    void OnOpen(const Argument& userData) override;
    void Sweep(const char* animation, std::function<void()> onComplete);

    Rig& skeletonAnimation_BG = Bind<Rig>("skeletonAnimation_BG");
    Rig& skeletonAnimation_Tr = Bind<Rig>("skeletonAnimation_Tr");
};

} // namespace Lumbrook
