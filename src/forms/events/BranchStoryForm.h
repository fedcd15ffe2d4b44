// The story book: the current order above a page for each order delivered in the running branch.
#pragma once

#include "engine/ui/ScrollView.h"
#include "forms/events/BranchCover.h"
#include "forms/events/BranchTaskInfo.h"
#include "framework/ui/UGuiForm.h"

#include <deque>

namespace Lumbrook {

struct DRBranchTask;

class StoryArea : public View {
public:
    using View::View;

    // The number is the page's place in the story, counted from 1.
    void Init(int number, const DRBranchTask& task) const;

private:
    Label& storyNumber = Bind<Label>("storyNumber");
    Label& storyTitle = Bind<Label>("storyTitle");
    Label& storyText = Bind<Label>("storyText");
    Image& storyImage = Bind<Image>("storyImage");
};

class BranchStoryForm : public UGuiForm {
public:
    explicit BranchStoryForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;
    void OnClose(bool isShutdown) override;
    void SetStory();
    void ShowExpEffect();

    BranchCover Cover{Part("Header")};
    // Its callback runs after a delivery, when the card already shows what comes next.
    BranchTaskInfo branchTask{Part("branchTask"), BranchTaskInfo::Place::StoryBook, [this] { ShowExpEffect(); }};
    ScrollView& StoryScroll = Bind<ScrollView>("StoryScroll");
    // The template that SetStory copies whenever it needs another page.
    Node& storyEle = Bind("storyEle");
    Node& EmptyObj = Bind("EmptyObj");
    // Its visibility tells OnClose whether a landing is still to be announced.
    Node& StarImage = Bind("FlyingStar");
    // Grows to the longest story shown so far and is reused across branches. A deque adds areas at
    // the end without moving the existing ones.
    std::deque<StoryArea> areas;
};

} // namespace Lumbrook
