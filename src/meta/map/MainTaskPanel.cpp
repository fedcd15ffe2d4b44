/*
 * Shows a task's star price and turns a tap on it into the task itself or the form that explains
 * it. Readiness is asked of the task on each Reflash and again on each tap, so a tap acts on the
 * present state even if the picture lags behind.
 */
#include "meta/map/MainTaskPanel.h"

#include "engine/scene/Tweens.h"
#include "framework/GameMain.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "meta/guide/GuideManager.h"
#include "meta/map/MapManager.h"
#include "meta/story/TaskManager.h"

namespace Lumbrook {
namespace {

constexpr float PopSeconds = 0.35f;

} // namespace

MainTaskPanel::MainTaskPanel(Mount mount, TaskMap& task) : View(mount), task(task)
{
    OnClick("BgImage", &MainTaskPanel::OnBgClick);
    Reflash();
    Root().scale = Vec2{0.5f};
    // OutBack carries the scale a little past full size before it settles, which makes the pop.
    Play(Tweens::Scale(Root(), 1, PopSeconds).With(Ease::OutBack));
}

void MainTaskPanel::Reflash()
{
    NumTxt.SetNumber(task.NeedStar());
    DoneImage.SetActive(task.Ready());
    ReadyGlow.SetActive(task.Ready());
    BgImage.sprite = ArtExtension::GetUISprite(task.Ready() ? "UI_Background_plate_D_1" : "UI_Background_plate_B_B");
}

void MainTaskPanel::OnBgClick()
{
    // The tap is dropped before the click sound, so the panel seems inert while the scenery
    // changes.
    if (GameMain::MapManager().isMapChanging)
        return;
    SoundExtension::PlayUISound(SoundID::UI_Click);
    if (task.Ready()) {
        GameMain::GuideManager().TempGuideEnd();
        GameMain::TaskManager().DoTask(task);
    } else
        UIExtension::OpenUIForm(UIFormId::TaskForm, task.TaskId());
}

} // namespace Lumbrook
