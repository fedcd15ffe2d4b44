/*
 * Shows the running branch's story, one page per delivered order, with the current order's card
 * above. A delivery through that card calls ShowExpEffect, which flies a star to the branch
 * counter; when it lands, the change is announced and the pages are written again with the new
 * one.
 */
#include "forms/events/BranchStoryForm.h"

#include "data/TaskRows.h"
#include "forms/events/EventPanel.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/ui/UIHelper.h"
#include "meta/events/BranchManager.h"

namespace Lumbrook {

void StoryArea::Init(int number, const DRBranchTask& task) const
{
    storyNumber.SetNumber(number);
    storyTitle.SetText(Localize(task.Name));
    storyText.SetText(Localize(task.BranchStory));
    storyImage.sprite = UIHelper::GetGameSprite(task.Item1);
}

BranchStoryForm::BranchStoryForm(Mount mount) : UGuiForm(mount)
{
    OnClick("CloseBtn", &BranchStoryForm::CloseBtnClick);
}

void BranchStoryForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    Cover.Show(GameMain::BranchManager().CurBranch());
    // OnClose takes a visible star for a flight under way, so one left from an earlier opening is
    // hidden here.
    StarImage.SetActive(false);
    branchTask.InitData();
    SetStory();
}

void BranchStoryForm::OnClose(bool isShutdown)
{
    // The board's badge would otherwise wait for a star that never lands.
    if (StarImage.Active() && !isShutdown)
        Fire<CurBranchInfoChangeEventArgs>();
}

void BranchStoryForm::SetStory()
{
    const BranchManager& branch = GameMain::BranchManager();
    const int pages = branch.DoneTaskNum();
    // Areas are added but not removed: with five areas and three delivered orders, the last two
    // are hidden below.
    while (std::ssize(areas) < pages)
        areas.emplace_back(Copy(storyEle, StoryScroll.Content()));

    // The areas outlast the branch that they were made for, so each is written again.
    for (int number = 1; const StoryArea& area : areas) {
        area.SetActive(number <= pages);
        // Reads the state just set, so a spare area doesn't look up an order beyond the delivered
        // ones.
        if (area.Active())
            area.Init(number, Table<DRBranchTask>()[branch.GetTaskId(number)]);
        ++number;
    }
    EmptyObj.SetActive(pages <= 0);
    StoryScroll.SetVerticalNormalizedPosition(0);
}

void BranchStoryForm::ShowExpEffect()
{
    Fire<BranchTaskReflashEventArgs>();
    // Stops an earlier flight, since both would move the same node.
    StarImage.KillTweens();
    Play(FlyStar(StarImage, branchTask.Star(), UIHelper::BranchExpPos().Get(), [this] {
        Fire<CurBranchInfoChangeEventArgs>();
        SetStory();
    }));
}

} // namespace Lumbrook
