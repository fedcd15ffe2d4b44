// Finds the buttons that a finger could reach, and names them by path.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/Namespaces.h"

#include <optional>

namespace Lumbrook {

struct NamedButton {
    /// The form's class, then the named nodes down to the button; "[n]" tells equal paths apart, from 1.
    std::string path;
    Button* button;
};

/// Every active button, bottom form first, whether it can be reached or not.
std::vector<NamedButton> ActiveButtons();
bool Matches(std::string_view path, std::string_view pattern);

/// Now, or after scrolling.
bool Reachable(const Button& button);
/// A screen point at which a tap would click it now.
std::optional<Vec2> PointOn(const Button& button);
ScrollView* ScrollViewOf(const Node& node);

Transform ToScreen(const Node& node);
std::string ClassName(const std::type_info& type);

} // namespace Lumbrook
