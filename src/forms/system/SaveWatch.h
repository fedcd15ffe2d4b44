// Keeps an eye on the save, and tells the player, once for each cause, what a damaged file or a failing disk means for
// their progress. A banner that the player puts away stays away until the cause changes.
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

private:
    void Look();
    std::optional<std::string> LoadNews() const;
    void ShowWanted();

    std::string wanted;     ///< what the banner should say; nothing closes it
    std::string_view cause; ///< the key of the reason why saving fails, while it does
    bool shown = false;     ///< the banner is open or opening, and not fading
    bool tucked = false;    ///< the player has put it away, until the cause changes
    bool newsTold = false;
    float newsLeft = 0;
};

} // namespace Lumbrook
