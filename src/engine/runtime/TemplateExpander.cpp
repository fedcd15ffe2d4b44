/*
 * Rewrites a markup tree until no include, repeat or style is left in it. Expand works from the
 * top down: it swaps an include for its part, merges styles into the element's attributes, then
 * copies and expands the children. Values are put in as plain text before the elements that hold
 * them are expanded, so they can also name parts and styles.
 */
#include "engine/runtime/TemplateExpander.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Expand adds one for each include and each level of nesting, so both together must stay within
// this limit. Chains of styles are counted separately.
constexpr int MaxDepth = 64;

/// Replaces "$(name)" in every attribute of the element and of all below it.
void Substitute(Markup& element, const std::string& name, const std::string& value)
{
    // The search resumes after the inserted value, so a value that contains the marker itself
    // can't loop forever.
    const std::string marker = "$(" + name + ")";
    for (auto& attribute : element.attributes)
        for (size_t at = 0; (at = attribute.value.find(marker, at)) != std::string::npos; at += value.size())
            attribute.value.replace(at, marker.size(), value);
    for (Markup& child : element.children)
        Substitute(child, name, value);
}

bool FillSlot(Markup& element, const std::vector<Markup>& content)
{
    // Direct children are searched before deeper ones, and only the first slot found is filled: a,
    // slot, b with the content x, y becomes a, x, y, b.
    auto& children = element.children;
    const auto slot = std::ranges::find(children, "slot", &Markup::tag);
    if (slot == children.end())
        return std::ranges::any_of(children, [&](Markup& child) { return FillSlot(child, content); });
    children.insert(children.erase(slot), content.begin(), content.end());
    return true;
}

void Remove(Markup& element, std::string_view attribute)
{
    std::erase_if(element.attributes, [&](const auto& candidate) { return candidate.name == attribute; });
}

} // namespace

Markup TemplateExpander::Expand(Markup element, int depth) const
{
    if (depth > MaxDepth)
        throw element.Fault("includes itself");
    if (element.tag == "include")
        return Expand(Include(element), depth + 1);

    // ApplyStyles reads from a copy because it adds attributes to the element while it runs.
    ApplyStyles(element, Markup{.tag = element.tag, .where = element.where, .attributes = element.attributes}, 0);
    Remove(element, "style");
    for (Markup& child : std::exchange(element.children, {})) {
        if (!child.Has("repeat")) {
            element.children.push_back(Expand(std::move(child), depth + 1));
            continue;
        }
        // With repeat="3", "icon$(n)" becomes icon1, icon2 and icon3; 0 drops the child. An outer
        // repeat replaces every $(n) below it first, including those in inner repeats.
        for (int number = 1; number <= child.Int("repeat"); ++number) {
            Markup copy = child;
            Remove(copy, "repeat");
            Substitute(copy, "n", std::to_string(number));
            element.children.push_back(Expand(std::move(copy), depth + 1));
        }
    }
    return element;
}

// The include's attributes give the part's parameters their values; the others override those of the part's root.
Markup TemplateExpander::Include(const Markup& include) const
{
    Markup part = parts(include.Text("part"));
    Markup overrides{.attributes = include.attributes};
    Remove(overrides, "part");
    // Only params at the front count. Each is taken out before its value is filled in, while later
    // ones are still there, so a later default may use an earlier param.
    while (!part.children.empty() && part.children.front().tag == "param") {
        const Markup param = part.children.front();
        part.children.erase(part.children.begin());
        const std::string name = param.Text("name");
        Substitute(part, name, param.Has("default") ? include.Text(name, param.Text("default")) : include.Text(name));
        Remove(overrides, name);
    }
    for (const auto& attribute : overrides.attributes)
        part.Set(attribute.name, attribute.value);
    if (!FillSlot(part, include.children))
        part.children.insert(part.children.end(), include.children.begin(), include.children.end());
    // Faults in the part's root are then reported at the include.
    part.where = include.where;
    return part;
}

// An element's own attributes win over its styles, and a later style over an earlier one.
void TemplateExpander::ApplyStyles(Markup& element, const Markup& styled, int depth) const
{
    // The first value set stays, so the strongest style must come first. For style="a b" the order
    // is b, the styles b builds on, then a.
    auto names = styled.Words("style");
    std::ranges::reverse(names);
    for (const std::string& name : names) {
        const auto& styles = parts("Styles").children;
        const auto style = std::ranges::find(styles, name, [](const Markup& entry) { return entry.Text("name"); });
        if (style == styles.end() || depth > MaxDepth)
            throw styled.Fault(fmt::format("the style '{}' is missing or builds on itself", name));
        for (const auto& attribute : style->attributes)
            if (attribute.name != "name"
                && std::ranges::count(element.attributes, attribute.name, &Markup::Attribute::name) == 0)
                element.Set(attribute.name, attribute.value);
        ApplyStyles(element, *style, depth + 1);
    }
}

} // namespace Engine
