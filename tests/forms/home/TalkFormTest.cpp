/*
 * Plays a short conversation from given table rows and records what the form shows on successive
 * frames while a finger taps as fast as it can. The recorded list then proves both the order of
 * the lines and the side on which the speaker's name is lit.
 */
#include "forms/home/TalkForm.h"

#include "data/TaskRows.h"
#include "framework/Game.h"
#include "support/GameTest.h"

namespace Lumbrook {
namespace {

class Talk : public GameTest {
protected:
    /// Joyce says two lines, Sophia one and Emily the last.
    Talk()
    {
        // The second number leads to the next row, so the talk runs 1, 2, 3, 4 and ends at 0.
        GivenRows<DRTalk>(
            {{1, 2, 1002, "Free"}, {2, 3, 1002, "Open"}, {3, 4, 1003, "Claim"}, {4, 0, 1001, "Complete"}});
        Launch();
        Game::Task().GenerateTask<TalkTask>(GameConstant::TaskPriority::Talk, 1);
        game->Wait(0.2);
    }

    /// The line, and the name on the lit side.
    static std::string OnShow()
    {
        const Node& form = Game::UI().Find<TalkForm>()->Root();
        std::string seen = form.Get<Label>("diaTxt").Text();
        // If both names were lit at once, both would land in the string and the comparison would
        // fail.
        for (const std::string side : {"Left", "Right"})
            if (const auto& name = form.Get<Label>(side + "Dia/NameText"); name.ActiveInHierarchy())
                seen += " " + side + " " + name.Text();
        return seen;
    }
};

TEST_F(Talk, SidesAlternateWithTheSpeakerAndHurriedTapsSkipNothing)
{
    std::vector<std::string> lines;
    // The limit of 600 frames ends the loop should the form never close.
    for (int frame = 0; IsOpen("TalkForm") && frame < 600; ++frame) {
        if (lines.empty() || lines.back() != OnShow())
            lines.push_back(OnShow());
        // Pressing on even frames and releasing on odd ones makes a tap every two frames.
        frame % 2 == 0 ? game->Down(0, {270, 400}) : game->Up(0);
    }
    EXPECT_THAT(
        lines,
        testing::ElementsAre("Free Right Joyce", "Open Right Joyce", "Claim Left Sophia", "Complete Right Emily"));
    // Four lines but three speakers: Joyce's second line brings no new sound.
    EXPECT_EQ(std::ranges::count(game->ear.heard, "UI_TalkShow"), 3);
    game->Wait(0.1);
    EXPECT_TRUE(Game::Task().Idle());
}

} // namespace
} // namespace Lumbrook
