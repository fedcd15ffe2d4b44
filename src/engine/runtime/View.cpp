/*
 * Sets a button's click action, replacing any earlier one; with an empty path the view's root must
 * itself be a button.
 */
#include "engine/runtime/View.h"

#include "engine/core/Markup.h"

namespace Engine {

Button& View::OnClick(std::string_view path, std::function<void()> action) const
{
    auto* button = path.empty() ? dynamic_cast<Button*>(&root) : &Bind<Button>(path);
    if (!button)
        throw root.Source().Fault("expected a button");
    button->onClick = std::move(action);
    return *button;
}

} // namespace Engine
