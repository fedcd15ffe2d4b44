#include "forms/home/MainForm.h"

#include "framework/procedures/ProcedureMain.h"

namespace Lumbrook {

MainForm::MainForm(Mount mount)
    : UGuiForm(mount)
{
    openFade = false;
    OnClick("StartBtn", &MainForm::StartBtnClick);
}

void MainForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    procedureMain = userData.As<ProcedureMain*>();
}

void MainForm::StartBtnClick()
{
    procedureMain->StartGame();
}

} // namespace Lumbrook
