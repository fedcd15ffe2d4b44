// The HUD of the home map. Opened with the ProcedureMain.
#pragma once

#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class ProcedureMain;

class MainForm : public UGuiForm {
public:
    explicit MainForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;
    void StartBtnClick();

    ProcedureMain* procedureMain = nullptr;
};

} // namespace Lumbrook
