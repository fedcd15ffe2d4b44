// Opens forms by id: the one way in which any form is opened.
#pragma once

#include "engine/core/Argument.h"
#include "engine/scene/Sprite.h"
#include "framework/Enums.h"
#include "framework/Namespaces.h"

#include <functional>
#include <optional>

namespace Engine {
class FormLogic;
}

namespace Lumbrook::UIExtension {

/// The form's serial id; none for an id without a row, or for a second copy of a form that allows only one.
std::optional<int> OpenUIForm(UIFormId id, Argument userData = {});
void CloseUIForm(FormLogic& form);
bool IsOpenOrLoading(UIFormId id);

void OpenTipForm(std::string_view key);

/// Flies icons to the top bar. Without a top bar there is no flight, and `endAction` is not called.
std::optional<int> OpenGoldEffectForm(RewardType type, int num, Vec3 position, bool world,
                                      std::function<void()> endAction = {});
/// Flies an item from a point of the interface to the reward bar.
void OpenItemEffectForm(const Sprite* sprite, Vec3 start, std::function<void()> endAction = {});

} // namespace Lumbrook::UIExtension
