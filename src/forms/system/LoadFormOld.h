// The sky that comes down on the way back to the map. Opened with the ProcedureChange.
#pragma once

#include "framework/procedures/ProcedureChange.h"
#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class LoadFormOld : public UGuiForm, public Curtain {
public:
    explicit LoadFormOld(Mount mount);

    void LoadDone() override;

private:
    void OnOpen(const Argument& userData) override;

    Widget& imageTrans = Bind<Widget>("imageTrans");
    Node& Blocker = Bind("Blocker");
};

} // namespace Lumbrook
