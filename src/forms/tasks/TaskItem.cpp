/*
 * Draws one task as a row and acts on its buttons, of which Init shows one: find until the task is
 * ready, done from then on. A tap's effect depends on the running procedure. Under ProcedureMain
 * it starts the game or does the task at once; under ProcedureGame either button leaves the task's
 * id with the TaskManager and goes to the main scene.
 */
#include "forms/tasks/TaskItem.h"

#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "framework/procedures/ProcedureGame.h"
#include "framework/procedures/ProcedureMain.h"
#include "meta/guide/GuideManager.h"
#include "meta/story/TaskManager.h"

namespace Lumbrook {

TaskItem::TaskItem(Mount mount, UGuiForm& form) : View(mount), taskForm(form) { }

void TaskItem::Init(TaskMap& task, bool current)
{
    // Only the address is kept, so the task must outlive its use by this row.
    curTask = &task;
    BgImage.sprite = ArtExtension::GetUISprite(current ? "UI_Background_X" : "UI_Background_Z");
    TaskNameText.SetText(Localize(task.TaskName()));
    StarNumText.SetNumber(task.NeedStar());
    FindBtn.SetActive(!task.Ready());
    DoneBtn.SetActive(task.Ready());

    itemViews.at(0).Init(static_cast<int>(RewardType::Exp), task.RewardExp());
    itemViews.at(1).Init(static_cast<int>(RewardType::Gold), task.RewardGold());
    // An id of 0 or below means that the task gives no item.
    if (task.RewardItem() > 0)
        itemViews.at(2).Init(task.RewardItem(), 1);
    else
        itemViews.at(2).SetActive(false);
}

void TaskItem::FindBtnClick()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    taskForm.Close();
    if (auto* map = Game::Procedure().Current<ProcedureMain>())
        map->StartGame();
    else
        ShowOnMap();
}

void TaskItem::DoBtnClick()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    if (Game::Procedure().Current<ProcedureMain>()) {
        // The lesson must not go on waiting for a task that was done from here.
        GameMain::GuideManager().TempGuideEnd();
        GameMain::TaskManager().DoTask(*curTask);
    } else
        ShowOnMap();
    taskForm.Close();
}

void TaskItem::ShowOnMap() const
{
    if (auto* board = Game::Procedure().Current<ProcedureGame>()) {
        // Set before GoMain, so that the id is in place when the scene starts to change.
        GameMain::TaskManager().curShowTask = curTask->TaskId();
        board->GoMain();
    }
}

} // namespace Lumbrook
