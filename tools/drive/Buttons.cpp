/*
 * Turns the live scene into a list of buttons with path names, and works out where a finger could
 * hit one. ActiveButtons walks the main camera's layer and then the active open forms, and the
 * public Matches splits such a path and a pattern into steps to compare them. PointOn is the real
 * hit test, since it asks Touch what a tap would click. Reachable builds on it and also admits
 * buttons that are merely scrolled out of view.
 */
#include "drive/Buttons.h"

#include "engine/core/Strings.h"
#include "engine/runtime/FormService.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Touch.h"
#include "framework/Game.h"

#include <cxxabi.h>

#include <span>

namespace Lumbrook {
namespace {

void Collect(const Node& node, const std::string& path, std::vector<NamedButton>& found)
{
    for (const auto& child : node.Children()) {
        if (!child->Active() || (child->Children().empty() && !child->IsWidget()))
            continue;
        // An unnamed node adds no step and no slash: "BG" under an unnamed child of "Form" is
        // still "Form/BG".
        const std::string below = child->name.empty() || path.empty() ? path + child->name : path + '/' + child->name;
        if (auto* button = dynamic_cast<Button*>(child.get()); button && button->onClick)
            found.push_back({below, button});
        Collect(*child, below, found);
    }
}

bool Matches(std::span<const std::string_view> path, std::span<const std::string_view> pattern)
{
    // The pattern must use up the whole path. A wildcard either stands for nothing or swallows one
    // step and stays in place, so "Form/.../OK" matches both "Form/OK" and "Form/A/B/OK".
    if (pattern.empty())
        return path.empty();
    if (pattern[0] == "…" || pattern[0] == "...")
        return Matches(path, pattern.subspan(1)) || (!path.empty() && Matches(path.subspan(1), pattern));
    if (path.empty())
        return false;
    // A pattern step without a number accepts any number: "Cell" matches "Cell[2]", while
    // "Cell[2]" matches only itself.
    const bool same = path[0] == pattern[0] || path[0].substr(0, path[0].find('[')) == pattern[0];
    return same && Matches(path.subspan(1), pattern.subspan(1));
}

} // namespace

std::vector<NamedButton> ActiveButtons()
{
    std::vector<NamedButton> found;
    if (const Camera* camera = The<Stage>().MainCamera())
        Collect(camera->Layer(), "", found);
    for (const FormLogic* form : Game::UI().OpenForms())
        if (form->Active())
            Collect(form->Root(), ClassName(typeid(*form)), found);

    // Holds pointers into `found`, which must not grow from here on. Two buttons at "Form/Cell"
    // become "Form/Cell[1]" and "Form/Cell[2]" in the order found, and a path that occurs once
    // stays bare.
    std::map<std::string, std::vector<NamedButton*>> byPath;
    for (NamedButton& entry : found)
        byPath[entry.path].push_back(&entry);
    for (const auto& [path, entries] : byPath)
        for (size_t i = 0; entries.size() > 1 && i < entries.size(); ++i)
            entries[i]->path += fmt::format("[{}]", i + 1);
    return found;
}

bool Matches(std::string_view path, std::string_view pattern)
{
    const auto steps = Split(path, '/');
    const auto wanted = Split(pattern, '/');
    return Matches(std::span(steps), std::span(wanted));
}

bool Reachable(const Button& button)
{
    if (!button.interactable)
        return false;
    if (PointOn(button))
        return true;
    const ScrollView* scroll = ScrollViewOf(button);
    if (!scroll)
        return false;
    const Rect window = ToScreen(*scroll).Bounds(scroll->Bounds());
    const Widget* front = The<Touch>().WidgetAt(window.Centre());
    // If the front widget at the middle of the view belongs to something else, such as a form on
    // top, scrolling wouldn't help.
    const bool uncovered = front && (front == scroll || ScrollViewOf(*front) == scroll);
    // A button whose centre is already inside the view, yet can't be tapped, is covered and not
    // scrolled away.
    return uncovered && !window.Contains(ToScreen(button)(button.Bounds().Centre()));
}

std::optional<Vec2> PointOn(const Button& button)
{
    constexpr float Edge = 0.03f;
    constexpr std::array<Vec2, 5> Tries{{{0.5f, 0.5f}, {0.5f, Edge}, {0.5f, 1 - Edge}, {Edge, 0.5f}, {1 - Edge, 0.5f}}};
    // Only a button as large as the screen is worth trying at its edges.
    const bool backdrop = button.Size().x >= Stage::ReferenceSize.x;
    for (const Vec2 share : std::span(Tries).first(backdrop ? Tries.size() : 1))
        if (const Vec2 point = ToScreen(button)(button.Bounds().At(share));
            The<Touch>().ClickTargetAt(point) == &button)
            return point;
    return std::nullopt;
}

ScrollView* ScrollViewOf(const Node& node)
{
    for (Node* above = node.Parent(); above; above = above->Parent())
        if (auto* scroll = dynamic_cast<ScrollView*>(above))
            return scroll;
    return nullptr;
}

Transform ToScreen(const Node& node)
{
    const Node* root = &node;
    while (root->Parent())
        root = root->Parent();
    const bool inInterface = root == &The<Stage>().Interface();
    return (inInterface ? Stage::InterfaceToScreen() : Game::MainCamera().WorldToScreen()) * node.WorldTransform();
}

std::string ClassName(const std::type_info& type)
{
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      &std::free);
    return std::string(Split(full.get(), ':').back());
}

} // namespace Lumbrook
