// What the guide draws with: story text, dialogue, a tip and a pointing hand. Only the opening takes taps.
#pragma once

#include "forms/home/RoleDiaItem.h"
#include "forms/home/TipItem.h"
#include "framework/ui/UGuiForm.h"
#include "meta/guide/GuideCue.h"

namespace Lumbrook {

class NoviceGuideForm : public UGuiForm {
public:
    explicit NoviceGuideForm(Mount mount);

    /// Types a page of the story, from 1 to 5, and then awaits a tap.
    void FirstStep(int page);
    void AwaitTap(bool on) { BG.SetActive(on); }
    void ShowLeft(int roleId, std::string_view text);
    void ShowTop(int roleId, std::string_view text);

    /// Meant for every frame: it restarts only what differs from the cue before.
    void Show(const GuideCue& cue);
    const GuideCue& Cue() const { return shown; }

private:
    bool ClickBgClose() const override { return false; }
    void OnOpen(const Argument& userData) override;

    void ClickForm();
    void HideTop() { TopTip.SetActive(false); }
    void HideStoryText() { storyText.SetActive(false); }
    void StartHandScaleAnim();
    void StartHandMoveAnim();
    void StopHandAnim();

    Node& Shield = Bind("Shield");
    Node& BG = Bind("BG");
    Node& Hand = Bind("Hand");
    Node& Ripple = Bind("Ripple");
    Node& diaObj = Bind("diaObj");
    Label& diaTxt = Bind<Label>("diaTxt");
    Label& storyText = Bind<Label>("storyText");
    RoleDiaItem LeftDia{Part("LeftDia")};
    TipItem TopTip{Part("TopTip")};

    GuideCue shown;
    Owner handAnim{this};
};

} // namespace Lumbrook
