// Keeps an eye on the save, and tells the player, once for each cause, what a damaged file or a failing disk means for
// their progress. A banner that the player puts away stays away until the cause changes. A close of the window while
// saving fails asks first.
#pragma once

#include "framework/GameComponent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Lumbrook {

class SaveWatch : public GameComponent {
public:
    /// How long the news of a damaged save stays up. Trouble with writing stays until a write works.
    static constexpr float NewsSeconds = 10;

    SaveWatch();

    /// The player closes the window: true if the game may end now. While saving fails it first asks the player, in
    /// the window, whether to play on or to lose what changed since the last write.
    bool MayClose();
    /// The player answered that question by quitting, or saving worked again while it was asked, and the game may
    /// end as it would have.
    bool QuitChosen() const { return quitChosen; }
    void ChooseToQuit() { quitChosen = true; }

private:
    void Look();
    std::optional<std::string> LoadNews() const;
    void ShowWanted();

    std::string wanted;     ///< what the banner should say; nothing closes it
    std::string_view cause; ///< the key of the reason why saving fails, while it does
    bool shown = false;     ///< the banner is open or opening, and not fading
    bool tucked = false;    ///< the player has put it away, until the cause changes
    bool newsTold = false;
    bool quitChosen = false;
    float newsLeft = 0;
};

} // namespace Lumbrook
