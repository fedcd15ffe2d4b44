/*
 * Keeps the row of order cards and the star counter beside it. Open listens for new orders, hides
 * what an earlier opening left, and then deals the orders that exist already; later ones arrive as
 * messages. Normal orders take cards from a pool, where an inactive card is a free one, while the
 * daily and treasure orders have one card each. A timer refreshes the cards twice a second.
 * TaskDone flies a star to the counter, which is updated when it lands.
 */
#include "forms/board/orders/MainTaskShow.h"

#include "board/BoardMainManager.h"
#include "data/GameSetting.h"
#include "engine/scene/Tweens.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/assets/ArtComponent.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIHelper.h"
#include "meta/guide/GuideManager.h"
#include "meta/story/TaskManager.h"

#include <algorithm>

namespace Lumbrook {
namespace {

constexpr float ReflashPeriod = 0.5f;
constexpr float StarFlightTime = 0.5f;

void Burst(Particles& effect)
{
    effect.SetActive(true);
    effect.Restart();
}

} // namespace

MainTaskShow::MainTaskShow(Mount mount) : View(mount)
{
    OnClick("StarBtn", &MainTaskShow::StarBtnClick);
}

void MainTaskShow::Open()
{
    Subscribe<MainTaskCreateEventArgs>([this](const MainTaskCreateEventArgs& dealt) { CreateNormal(dealt.Task); });
    Subscribe<MainDailyCreateEventArgs>([this] { DailyView.Init(); });
    Subscribe<MainTreasureCreateEventArgs>([this] { TreasureView.Init(); });
    Subscribe<TaskReflashEventArgs>([this] { ReflahsStar(); });
    UIHelper::MainRewardPos().Set(RewardView.Root());
    UIHelper::GameStarPos().Set(StarPosition);

    for (Node* leftOver : std::initializer_list<Node*>{&TaskDoneEffect, &NormalTaskEffect, &StarImage,
                                                       &DailyView.Root(), &TreasureView.Root()})
        leftOver->SetActive(false);
    // Hiding the cards also frees them, since SpareCard picks an inactive one.
    for (const NormalTaskView& card : cards)
        card.SetActive(false);
    RewardView.Open(&TaskScroll);
    ReflahsStar();

    // A copy, since an order whose wait is over is replaced as soon as it is shown.
    const auto orders = GameMain::BoardMain().AllNormals();
    // Dealt from last to first, the same direction in which ReflashCards goes through the cards.
    std::for_each(orders.rbegin(), orders.rend(), [this](const auto& order) { CreateNormal(order); });
    DailyView.Init();
    TreasureView.Init();
    TaskScroll.ScrollTo(0);
    Repeat(ReflashPeriod, [this] { ReflashCards(); });
}

void MainTaskShow::CreateNormal(const std::shared_ptr<TaskNormal>& order)
{
    // An order that is not open, or that already has a card, is skipped, so it does no harm if the
    // same order is dealt twice.
    const auto showsIt = [&](const NormalTaskView& card) { return card.Shows(*order); };
    if (!GameMain::BoardMain().IsTaskOpen(*order) || std::ranges::any_of(cards, showsIt))
        return;
    NormalTaskView& card = SpareCard();
    // SpareCard returns an inactive card, so this is true only when no other order is showing. The
    // delivery position then points at this card's button.
    if (std::ranges::none_of(cards, &View::Active))
        UIHelper::GameDeliverPos().Set(card.DoneBtnObj);
    card.Init(order);
}

NormalTaskView& MainTaskShow::SpareCard()
{
    // The projection compares each card's Active() with false, which finds the first free card.
    if (const auto spare = std::ranges::find(cards, false, &View::Active); spare != cards.end())
        return *spare;
    NormalTaskView& card = cards.emplace_back(Copy(TaskView, TaskContent), *this);
    card.SetActive(false);
    return card;
}

void MainTaskShow::ReflashCards()
{
    std::for_each(cards.rbegin(), cards.rend(), [](NormalTaskView& card) { card.Reflash(); });
    DailyView.Reflash();
    TreasureView.Reflash();
}

void MainTaskShow::ShowTaskEffect(Vec3 card) const
{
    NormalTaskEffect.SetWorldPosition(card);
    Burst(NormalTaskEffect);
}

void MainTaskShow::TaskDone(Vec3 star)
{
    TaskDoneEffect.SetActive(false);
    // A second delivery can come while a star is still flying, so the old flight is stopped before
    // the star is placed again.
    StarImage.KillTweens();
    StarImage.SetActive(true);
    StarImage.SetWorldPosition(star);
    // The counter, the burst and the guide's step wait for the landing, half a second later.
    Play(Tweens::MoveWorld(StarImage, StarPosition.WorldPosition(), StarFlightTime).With(Ease::InBack).Then([this] {
        StarImage.SetActive(false);
        ReflahsStar();
        Burst(TaskDoneEffect);
        GameMain::GuideManager().Show4thTask(GameSetting::CurGameTaskData().TaskDoneNum);
    }));
}

void MainTaskShow::ReflahsStar() const
{
    const TaskManager& story = GameMain::TaskManager();
    StarText.SetNumber(story.StarNum());
    StarTip.SetActive(story.HasReward() || story.HasReady());
    // When a reward and a ready task come together, the gift icon wins.
    StarTip.sprite = ArtExtension::GetUISprite(story.HasReward() ? "UI_Icon_Giftbag_AA" : "Icon_Tips");
}

void MainTaskShow::StarBtnClick()
{
    // The button does nothing while GuideMerge holds, so the story form cannot be opened from here
    // during that time.
    if (GameMain::GuideManager().GuideMerge())
        return;
    GameMain::GuideManager().Click4thTask();
    UIExtension::OpenUIForm(UIFormId::TaskForm);
}

} // namespace Lumbrook
