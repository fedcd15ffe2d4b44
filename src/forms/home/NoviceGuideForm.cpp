/*
 * Shows the tutorial's story pages, talk bubbles and pointing hand. OnOpen registers the form with
 * the guide manager, and a tap calls the manager's method for the current step, so the progress is
 * kept there and not here. Show keeps the last cue in `shown` and compares the new one with it, so
 * repeating a cue doesn't restart its bubble or its hand.
 */
#include "forms/home/NoviceGuideForm.h"

#include "engine/scene/Tweens.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/guide/GuideManager.h"

namespace Lumbrook {
namespace {

constexpr std::array StoryPages{
    "Long long ago, a pair of sisters lived happily together.",
    "One day, the younger sister fell into a coma and couldn't wake up.",
    "The older sister stole the magic orb to save her younger sister, but accidentally released a cursed dragon.",
    "Under the effect of the magic orb, the younger sister's life gradually recovered.",
    "However, Just as the younger sister was about to wake up, the older sister left without saying goodbye.",
};
constexpr float TypingTime = 1;

} // namespace

NoviceGuideForm::NoviceGuideForm(Mount mount) : UGuiForm(mount)
{
    openFade = false;
    OnClick("BG", &NoviceGuideForm::ClickForm);
}

void NoviceGuideForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    // Relies on the order of the NoviceGuideStep values: the shield is up for the steps before
    // EnterChecker.
    Shield.SetActive(userData.As<NoviceGuideStep>() < NoviceGuideStep::EnterChecker);
    GameMain::GuideManager().SetForm(this);
}

void NoviceGuideForm::ClickForm()
{
    GuideManager& guide = GameMain::GuideManager();
    switch (guide.CurStep()) {
    case NoviceGuideStep::First1: return guide.First_2();
    case NoviceGuideStep::First2: return guide.First_3();
    case NoviceGuideStep::First3: return guide.First_4();
    case NoviceGuideStep::First4: return guide.First_5();
    case NoviceGuideStep::First5:
        // The story is cleared before the guide moves on, so this can't hide what the guide shows
        // next.
        HideStoryText();
        AwaitTap(false);
        return guide.DragonFly();
    case NoviceGuideStep::Talk: HideTop(); return guide.Talk();
    case NoviceGuideStep::Talk2: return guide.Talk2();
    case NoviceGuideStep::ShowEnter:
        LeftDia.SetActive(false);
        diaObj.SetActive(false);
        Shield.SetActive(false);
        AwaitTap(false);
        return guide.ShowMainEnter();
    default: return;
    }
}

void NoviceGuideForm::FirstStep(int page)
{
    AwaitTap(false);
    storyText.SetActive(true);
    // Pages count from 1: page 1 is the first entry and page 5 the last, and at() throws for a
    // page outside them.
    storyText.SetText(Localize(StoryPages.at(page - 1)));
    storyText.revealed = 0;
    Play(Tween::Over(TypingTime, [this](float progress) { storyText.revealed = progress; })
             .With(Ease::Linear)
             .Then([this] { AwaitTap(true); }));
}

void NoviceGuideForm::ShowLeft(int roleId, std::string_view text)
{
    diaObj.SetActive(true);
    diaTxt.SetText(text);
    LeftDia.Show(roleId);
}

void NoviceGuideForm::ShowTop(int roleId, std::string_view text)
{
    TopTip.SetActive(true);
    TopTip.ShowRaw(roleId, text);
    Node& tip = TopTip.Root();
    // A bubble that is still growing is stopped and set back, so each new text pops up from the
    // same size.
    tip.KillTweens();
    tip.scale = Vec2{0.8f};
    Play(Tweens::Scale(tip, 1, 0.25f).With(Ease::OutBack));
}

void NoviceGuideForm::Show(const GuideCue& cue)
{
    // Stored before the animations start, because StartHandMoveAnim reads its two ends from
    // `shown`.
    const GuideCue before = std::exchange(shown, cue);
    if (cue.talk == 0)
        HideTop();
    else if (cue.talk != before.talk)
        ShowTop(GameConstant::HeroineRole, MainUseDataManager::GetTalk(cue.talk));

    // Done at every call, so the hand follows a moving target without breaking its rhythm.
    if (cue.gesture == GuideCue::Gesture::Tap)
        Hand.SetWorldPosition(cue.from);
    // A drag starts again only when its starting point moves. A new end point alone needs no
    // restart, since the running slide reads `shown` at each step.
    if (cue.gesture == before.gesture && (cue.gesture != GuideCue::Gesture::Drag || cue.from == before.from))
        return;
    StopHandAnim();
    if (cue.gesture == GuideCue::Gesture::Tap)
        StartHandScaleAnim();
    else if (cue.gesture == GuideCue::Gesture::Drag)
        StartHandMoveAnim();
}

void NoviceGuideForm::StartHandScaleAnim()
{
    Hand.SetActive(true);
    Ripple.SetActive(true);
    handAnim.Play(Tweens::Scale(Hand, 0.85f, 0.5f).Loop(LoopType::Yoyo));
    handAnim.Play(Tween::Over(1, [this](float progress) {
                      // At a progress of 0.25 the ripple has a quarter of its size and an alpha of
                      // 0.75, so it fades as it spreads.
                      Ripple.scale = Vec2{progress};
                      Ripple.alpha = 1 - progress;
                  }).Loop());
}

void NoviceGuideForm::StartHandMoveAnim()
{
    Hand.SetActive(true);
    Hand.SetWorldPosition(shown.from);
    const auto slide = [this](float progress) { Hand.SetWorldPosition(glm::mix(shown.from, shown.to, progress)); };
    handAnim.Play(Tween::Over(1, slide).With(Ease::OutCubic).Loop());
}

void NoviceGuideForm::StopHandAnim()
{
    handAnim.StopAll();
    Hand.SetActive(false);
    // The tapping animation can stop anywhere between 1 and 0.85, and a drag after it would keep
    // that size.
    Hand.scale = Vec2{1};
    Ripple.SetActive(false);
}

} // namespace Lumbrook
