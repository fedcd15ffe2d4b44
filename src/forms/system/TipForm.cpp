/*
 * Looks up the key in the player's language on opening, then closes by a two-second delay.
 */
#include "forms/system/TipForm.h"

#include "framework/Shorthands.h"

namespace Lumbrook {

void TipForm::OnOpen(const Argument& userData)
{
    constexpr float ShowSeconds = 2;

    UGuiForm::OnOpen(userData);
    TipText.SetText(Localize(userData.As<std::string>()));
    Delay(ShowSeconds, [this] { Close(); });
}

} // namespace Lumbrook
