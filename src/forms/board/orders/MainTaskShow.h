// The order strip of the main board: the star counter, the reward bar, and a scrolling row of order cards.
#pragma once

#include "engine/scene/Particles.h"
#include "engine/ui/ScrollView.h"
#include "forms/board/orders/DailyTaskView.h"
#include "forms/board/orders/NormalTaskView.h"
#include "forms/board/orders/TreasureTaskView.h"
#include "forms/widgets/MainRewardView.h"

namespace Lumbrook {

class MainTaskShow : public View {
public:
    explicit MainTaskShow(Mount mount);

    void Open();

    // The two moments of a main order's delivery: sparks from its card, and then its star's flight to the counter.
    void ShowTaskEffect(Vec3 card) const;
    void TaskDone(Vec3 star);

private:
    void CreateNormal(const std::shared_ptr<TaskNormal>& order);
    NormalTaskView& SpareCard();
    void ReflashCards();
    void ReflahsStar() const;
    void StarBtnClick();

    ScrollView& TaskScroll = Bind<ScrollView>("TaskScroll");
    Node& TaskContent = Bind("TaskContent");
    Node& TaskView = Bind("MainCard");
    DailyTaskView DailyView{Part("DailyView")};
    TreasureTaskView TreasureView{Part("TreasureView")};
    MainRewardView RewardView{Part("RewardView")};
    Label& StarText = Bind<Label>("StarText");
    Node& StarPosition = Bind("StarPosition");
    Node& StarImage = Bind("FlyingStar");
    Image& StarTip = Bind<Image>("StarTip");
    Particles& TaskDoneEffect = Bind<Particles>("TaskDoneEffect");
    Particles& NormalTaskEffect = Bind<Particles>("NormalTaskEffect");
    std::deque<NormalTaskView> cards; ///< the hidden ones are spare
};

} // namespace Lumbrook
