/*
 * Turns taps on a row of stars into a rating and acts on it when the player confirms. SetStars
 * keeps the count, the lit stars and the look of the button in step, on opening and on every tap.
 * However the form closes, OnClose completes the popup step, with or without a rating.
 */
#include "forms/home/ReviewForm.h"

#include "framework/Game.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "services/SDKComponent.h"

namespace Lumbrook {
namespace {

constexpr int PleasedStars = 4;

} // namespace

ReviewForm::ReviewForm(Mount mount) : UGuiForm(mount)
{
    for (const auto& star : Bind("Stars").Children()) {
        StarObjs.push_back(&star->Get("Lit"));
        OnClick(star->name, [this, index = star->SiblingIndex()] { StarClick(index); });
    }
    OnClick("ReviewBtn", &ReviewForm::ReviewBtnClick);
    OnClick("CloseBtn", [this] { Close(); });
}

void ReviewForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    task = userData.As<PopupStep>();
    SetStars(0);
}

void ReviewForm::OnClose(bool)
{
    task->OnComplete("Close Review Form");
}

void ReviewForm::StarClick(int index)
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    SetStars(index + 1);
}

void ReviewForm::SetStars(int count)
{
    starNum = count;
    // Grey marks a button that does nothing yet, as ReviewBtnClick returns at zero stars.
    BtnImage.material = count == 0 ? ArtExtension::GetUIGreyMat() : nullptr;
    for (int i = 0; Node * star : StarObjs)
        star->SetActive(i++ < count);
}

void ReviewForm::ReviewBtnClick()
{
    if (starNum == 0)
        return;
    SoundExtension::PlayUISound(SoundID::UI_Click);
    // Three stars or fewer just close the form.
    if (starNum >= PleasedStars)
        Game::SDK().GoRatePage();
    Close();
}

} // namespace Lumbrook
