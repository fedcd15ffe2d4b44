// A banner that tells the player what has become of the save. On each screen it takes the first of its places that
// covers nothing the player may want there and keeps it, beneath a dialog that reaches it and through a change of
// scene; it waits out of sight while there is none, and a tap puts it away.
#pragma once

#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class SaveNoticeForm : public UGuiForm {
public:
    /// A dialog settles within this time of opening, and a banner that isn't shown waits for it before taking a place.
    static constexpr float SettleSeconds = 0.5f;

    using UGuiForm::UGuiForm;

    void Say(const std::string& text) { NoticeText.SetText(text); }
    const std::string& Text() const { return NoticeText.Text(); }
    /// Tapped away: it shows no more until it is opened again.
    bool TuckedAway() const { return tuckedAway; }
    /// Where it shows on the screen, if it does.
    std::optional<Rect> Area() const;

private:
    /// What is shown beneath the banner, and which of its places that covers.
    struct Survey {
        uint32_t covered = 0; ///< a bit for each place, of which there are few
        /// Of those, the places that the banner leaves once it shows there: under a control itself or the board, but
        /// not only under what a control holds, which may spin or bob about it.
        uint32_t taken = 0;
        uint32_t overlaid = 0; ///< by what a dialog offers to fingers, while the dialog lasts
        bool changing = false; ///< the scene is changing under a curtain
    };

    bool ClickBgClose() const override { return false; }
    void OnInit() override;
    void OnOpen(const Argument& userData) override;
    void OnUpdate(float elapseSeconds) override;

    Survey Look();
    void Place(const Survey& survey);
    void Hide();

    Button& Banner = Bind<Button>("Banner");
    Label& NoticeText = Bind<Label>("NoticeText");
    Node& Icon = Bind("Icon");
    Node& Places = Bind("Places");
    Widget& OnInfoBar = Bind<Widget>("OnInfoBar"); ///< follows the bar of the board, if one is shown

    std::vector<Rect> areas; ///< of the places, on the screen, in the template's order of preference
    int place = -1;          ///< where it shows, or -1 while it waits
    Job fading;
    size_t formCount = 0;
    float settling = 0;
    float sinceLook = 0;
    bool tuckedAway = false;
    bool riding = false;    ///< out a change of scene, where the last scene left it
    bool nextScene = false; ///< the curtain is going, and the next scene's place is still to be taken
    int steadyFrames = 0;   ///< since a form came or went
};

} // namespace Lumbrook
