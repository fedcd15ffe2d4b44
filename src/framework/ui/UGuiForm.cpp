/*
 * Fades a form in and out and closes it, on top of the form service that owns its life. Both
 * opening and resuming go through FadeIn, and the one set of running effects is emptied before a
 * new fade begins, so that two fades never pull at the same alpha.
 */
#include "framework/ui/UGuiForm.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Tweens.h"
#include "framework/Game.h"
#include "framework/assets/SoundExtension.h"

namespace Pellfold {
namespace {

constexpr float BounceScale = 1.05f;

Node* FirstChild(const Node* node)
{
    return node && !node->Children().empty() ? node->Children().front().get() : nullptr;
}

} // namespace

void UGuiForm::Close(bool ignoreFade)
{
    if (ignoreFade)
        return Game::UI().CloseUIForm(*this);
    effects.StopAll();
    // Close without an argument skips the fade, so the form is removed when the alpha reaches 0
    // instead of fading again.
    effects.Play(FadeToAlpha(0).Then([this] { Close(); }));
}

void UGuiForm::CloseBtnClick()
{
    SoundExtension::PlayUISound(Lumbrook::SoundID::UI_Close);
    Close();
}

void UGuiForm::SetMainFont(Font font)
{
    The<Stage>().font = std::move(font);
}

void UGuiForm::OnInit()
{
    if (auto* rectangle = dynamic_cast<Widget*>(&Root()))
        rectangle->Stretch();
    if (!ClickBgClose() || !Root().Find("Panel/Bg"))
        return;
    // The body is a button too, so that it takes its own clicks.
    Bind<Button>("Panel/Bg").transition = false;
    OnClick("Panel", [this] {
        if (canClose)
            Close();
    });
}

void UGuiForm::OnOpen(const Argument&)
{
    FadeIn();
    // The bounce is started after FadeIn, whose StopAll would end it. It scales the first child of
    // the root's first child, if there is one.
    if (Node* content = FirstChild(FirstChild(&Root())); content && openFade)
        effects.Start(SizeEffectOpen(*content));
}

void UGuiForm::OnResume()
{
    FadeIn();
}

void UGuiForm::OnDepthChanged(int, int depthInUIGroup)
{
    // The group's share of the order is on the group's node, and nested canvases add theirs to this.
    Root().order = depthInUIGroup * DepthFactor + originalDepth;
}

void UGuiForm::FadeIn()
{
    effects.StopAll();
    Root().alpha = openFade ? 0 : 1;
    if (openFade)
        effects.Play(FadeToAlpha(1));
}

Tween UGuiForm::FadeToAlpha(float alpha) const
{
    return Tweens::Fade(Root(), alpha, FadeTime).With(Ease::Linear);
}

Routine UGuiForm::SizeEffectOpen(Node& content)
{
    content.scale = Vec2{1};
    // With FadeTime 0.3 the content grows for 0.225 seconds and shrinks back for 0.15, so it
    // settles after the fade has ended.
    co_await effects.Play(Tweens::Scale(content, BounceScale, FadeTime * 0.75f));
    co_await effects.Play(Tweens::Scale(content, 1, FadeTime * 0.5f));
}

} // namespace Pellfold
